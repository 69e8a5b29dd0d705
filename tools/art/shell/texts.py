"""The words of the pop-ups, one entry per language frame. English is frame 1; the other codes label
frames 2 to 14 in this order. They speak to the parent, warmly and simply.

A "\n" marks where a line must break in scripts that put no spaces between words (Japanese,
Chinese, Thai), so that the break falls between phrases rather than anywhere. The Thai texts hold
Thai letters only (no Latin digits or punctuation, which a Thai font may lack); a Thai question
needs no question mark."""

CODES = ["en", "de", "es", "fr", "it", "ja", "ko", "zh-CN", "hi", "ms", "nl", "pt", "ru", "thai"]

QUIT_TITLE = {
    "en": "See you soon!",
    "de": "Bis bald!",
    "es": "¡Hasta pronto!",
    "fr": "À bientôt\u00a0!",
    "it": "A presto!",
    "ja": "またね！",
    "ko": "또 만나요!",
    "zh-CN": "再见啦！",
    "hi": "फिर मिलेंगे!",
    "ms": "Jumpa lagi!",
    "nl": "Tot snel!",
    "pt": "Até logo!",
    "ru": "До скорой встречи!",
    "thai": "แล้วพบกันใหม่นะ",
}

QUIT_QUESTION = {
    "en": "Are you sure you want to exit the game?",
    "de": "Möchtest du das Spiel wirklich verlassen?",
    "es": "¿Seguro que quieres salir del juego?",
    "fr": "Veux-tu vraiment quitter le jeu\u00a0?",
    "it": "Vuoi davvero uscire dal gioco?",
    "ja": "ほんとうにゲームを\nおわりにしますか？",
    "ko": "정말 게임을 끝낼까요?",
    "zh-CN": "确定要退出游戏吗？",
    "hi": "क्या आप सच में खेल से बाहर निकलना चाहते हैं?",
    "ms": "Adakah anda pasti mahu keluar daripada permainan?",
    "nl": "Weet je zeker dat je het spel wilt verlaten?",
    "pt": "Tem certeza de que quer sair do jogo?",
    "ru": "Вы точно хотите выйти из игры?",
    "thai": "แน่ใจไหมว่า\nต้องการออกจากเกม",
}

RESET_TITLE = {
    "en": "Erase saved data",
    "de": "Spielstand löschen",
    "es": "Borrar la partida",
    "fr": "Effacer la sauvegarde",
    "it": "Cancella i progressi",
    "ja": "セーブデータをけす",
    "ko": "저장 기록 지우기",
    "zh-CN": "清除存档",
    "hi": "सहेजा गया डेटा मिटाएँ",
    "ms": "Padam data simpanan",
    "nl": "Voortgang wissen",
    "pt": "Apagar o progresso",
    "ru": "Стереть сохранения",
    "thai": "ลบข้อมูลที่บันทึกไว้",
}

RESET_QUESTION = {
    "en": "Are you sure you want to erase the saved data and start over from the beginning?",
    "de": "Möchtest du den Spielstand wirklich löschen und ganz von vorne beginnen?",
    "es": "¿Seguro que quieres borrar los datos guardados y empezar de nuevo desde el principio?",
    "fr": "Veux-tu vraiment effacer la sauvegarde et tout recommencer depuis le début\u00a0?",
    "it": "Vuoi davvero cancellare i dati salvati e ricominciare dall’inizio?",
    "ja": "セーブデータをけして、\nさいしょから\nやりなおしますか？",
    "ko": "저장된 기록을 지우고 처음부터 다시 시작할까요?",
    "zh-CN": "确定要清除存档，\n从头开始吗？",
    "hi": "क्या आप सच में सहेजा गया डेटा मिटाकर शुरुआत से फिर से खेलना चाहते हैं?",
    "ms": "Adakah anda pasti mahu memadam data yang disimpan dan bermula semula dari awal?",
    "nl": "Weet je zeker dat je de opgeslagen gegevens wilt wissen en helemaal opnieuw wilt beginnen?",
    "pt": "Tem certeza de que quer apagar os dados salvos e começar tudo de novo?",
    "ru": "Вы точно хотите стереть сохранённые данные и начать всё сначала?",
    "thai": "แน่ใจไหมว่าต้องการลบข้อมูลที่บันทึกไว้\nแล้วเริ่มเล่นใหม่ตั้งแต่ต้น",
}

NEWSLETTER = {
    "en": "Subscribe to our newsletter.",
    "de": "Abonniere unseren Newsletter.",
    "es": "Suscríbete a nuestro boletín.",
    "fr": "Abonne-toi à notre lettre d’information.",
    "it": "Iscriviti alla nostra newsletter.",
    "ja": "ニュースレターに\n登録してね。",
    "ko": "뉴스레터를 구독해 주세요.",
    "zh-CN": "订阅我们的新闻简报吧。",
    "hi": "हमारे न्यूज़लेटर की सदस्यता लें।",
    "ms": "Langgan surat berita kami.",
    "nl": "Abonneer je op onze nieuwsbrief.",
    "pt": "Assine a nossa newsletter.",
    "ru": "Подпишитесь на нашу рассылку.",
    "thai": "สมัครรับจดหมายข่าวของเรา",
}

PARENTAL_TITLE = {
    "en": "Parental controls",
    "de": "Kindersicherung",
    "es": "Control parental",
    "fr": "Contrôle parental",
    "it": "Controllo genitori",
    "ja": "保護者の方へ",
    "ko": "보호자 확인",
    "zh-CN": "家长控制",
    "hi": "अभिभावक नियंत्रण",
    "ms": "Kawalan ibu bapa",
    "nl": "Ouderlijk toezicht",
    "pt": "Controle parental",
    "ru": "Родительский контроль",
    "thai": "สำหรับผู้ปกครอง",
}

PARENTAL_EXPL = {
    "en": "Type the answer, then hold the green key for 1 second",
    "de": "Gib die Antwort ein und halte dann die grüne Taste 1 Sekunde lang gedrückt",
    "es": "Escribe la respuesta y mantén pulsada la tecla verde 1 segundo",
    "fr": "Tape la réponse, puis garde le doigt 1 seconde sur la touche verte",
    "it": "Scrivi la risposta, poi tieni premuto il tasto verde per 1 secondo",
    "ja": "こたえを入力して、みどりのキーを1秒ながおししてください",
    "ko": "답을 입력한 뒤 초록 키를 1초 동안 길게 눌러 주세요",
    "zh-CN": "输入答案，然后按住绿色按键1秒",
    "hi": "उत्तर लिखें, फिर हरी कुंजी को 1 सेकंड तक दबाए रखें",
    "ms": "Taip jawapan, kemudian tekan dan tahan kekunci hijau selama 1 saat",
    "nl": "Typ het antwoord en houd dan de groene toets 1 seconde ingedrukt",
    "pt": "Digite a resposta e depois segure a tecla verde por 1 segundo",
    "ru": "Введите ответ, затем удерживайте зелёную клавишу 1 секунду",
    "thai": "พิมพ์คำตอบ แล้วกดปุ่มสีเขียวค้างไว้ 1 วินาที",
}

ALL = [QUIT_TITLE, QUIT_QUESTION, RESET_TITLE, RESET_QUESTION, NEWSLETTER, PARENTAL_TITLE, PARENTAL_EXPL]
for table in ALL:
    assert list(table) == CODES, "every text has all fourteen languages, in frame order"
