"""The words drawn as art on the per-language frames of the options and level-complete screens."""

# Frame 1 is English; the other frames carry their code as label, in this order.
FRAME_CODES = ["en", "de", "es", "fr", "it", "ja", "ko", "zh-CN", "hi", "ms", "nl", "pt", "ru", "thai"]

# Each language under its own name, as a parent looks for it.
OWN_NAME = {
    "en": "English", "de": "Deutsch", "es": "Español", "fr": "Français", "it": "Italiano", "ja": "日本語",
    "ko": "한국어", "zh-CN": "中文", "hi": "हिन्दी", "ms": "Bahasa Melayu", "nl": "Nederlands", "pt": "Português",
    "ru": "Русский", "thai": "ไทย",
}

# Options screen: (language, quality, quality explanation in two lines, erase saved data). The
# explanation is broken by hand: scripts such as Japanese, Chinese and Thai have no spaces to wrap at.
OPTIONS = {
    "en": ("Language", "Quality", ("On old devices, reducing the quality", "can result in better performance"), "Erase saved data"),
    "de": ("Sprache", "Qualität", ("Auf älteren Geräten läuft das Spiel", "mit geringerer Qualität flüssiger"), "Gespeicherte Daten löschen"),
    "es": ("Idioma", "Calidad", ("En dispositivos antiguos, reducir la", "calidad puede mejorar el rendimiento"), "Borrar los datos guardados"),
    "fr": ("Langue", "Qualité", ("Sur les appareils anciens, réduire la", "qualité peut améliorer les performances"), "Effacer les données"),
    "it": ("Lingua", "Qualità", ("Sui dispositivi meno recenti, ridurre la", "qualità può migliorare le prestazioni"), "Cancella i dati salvati"),
    "ja": ("言語", "画質", ("古い端末では、画質を下げると", "動きがなめらかになることがあります"), "保存データを消す"),
    "ko": ("언어", "화질", ("오래된 기기에서는 화질을 낮추면", "더 부드럽게 실행될 수 있어요"), "저장된 데이터 지우기"),
    "zh-CN": ("语言", "画质", ("在较旧的设备上，降低画质", "可以让游戏运行得更流畅"), "清除存档"),
    "hi": ("भाषा", "गुणवत्ता", ("पुराने उपकरणों पर गुणवत्ता कम करने से", "खेल बेहतर चल सकता है"), "सहेजा गया डेटा मिटाएँ"),
    "ms": ("Bahasa", "Kualiti", ("Pada peranti lama, kualiti yang lebih rendah", "boleh menjadikan permainan lebih lancar"), "Padam data yang disimpan"),
    "nl": ("Taal", "Kwaliteit", ("Op oudere apparaten kan een lagere kwaliteit", "het spel soepeler laten lopen"), "Opgeslagen gegevens wissen"),
    "pt": ("Idioma", "Qualidade", ("Em aparelhos mais antigos, reduzir a", "qualidade pode melhorar o desempenho"), "Apagar os dados salvos"),
    "ru": ("Язык", "Качество", ("На старых устройствах игра может", "работать плавнее при более низком качестве"), "Стереть сохранения"),
    "thai": ("ภาษา", "คุณภาพ", ("ในอุปกรณ์รุ่นเก่า", "การลดคุณภาพอาจช่วยให้เกมเล่นได้ลื่นขึ้น"), "ลบข้อมูลที่บันทึกไว้"),
}

# Level-complete title: (cheer, what happened)
COMPLETE = {
    "en": ("Well done!", "You found Zibou!"),
    "de": ("Super gemacht!", "Du hast Zibou gefunden!"),
    "es": ("¡Muy bien!", "¡Has encontrado a Zibou!"),
    "fr": ("Bravo !", "Tu as trouvé Zibou !"),
    "it": ("Bravissimo!", "Hai trovato Zibou!"),
    "ja": ("やったね！", "Zibouを みつけたよ！"),
    "ko": ("잘했어요!", "Zibou를 찾았어요!"),
    "zh-CN": ("真棒！", "你找到了 Zibou！"),
    "hi": ("शाबाश!", "तुमने Zibou को ढूँढ लिया!"),
    "ms": ("Syabas!", "Kamu sudah jumpa Zibou!"),
    "nl": ("Goed zo!", "Je hebt Zibou gevonden!"),
    "pt": ("Muito bem!", "Você encontrou o Zibou!"),
    "ru": ("Молодец!", "Zibou найден!"),
    "thai": ("เก่งมาก!", "หนูหา Zibou เจอแล้ว!"),
}
