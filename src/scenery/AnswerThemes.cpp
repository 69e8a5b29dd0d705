/*
 * Holds a fixed table that pairs each theme name with two picture names, handed out by reference;
 * several themes share a pair, as Zoo, Automn and Sheep do with the petals.
 */
#include "scenery/AnswerThemes.h"

namespace scenery {

const std::array<AnswerTheme, 16>& AnswerThemes() {
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // count is part of the type: a further row needs 16 raised here and in the return type.
    static const std::array<AnswerTheme, 16> themes = {{
        {"FX_Answer_Zoo", {"Answer_Petal_1", "Answer_Petal_2"}},
        {"FX_Answer_Train", {"Answer_Puff_1", "Answer_Puff_2"}},
        {"FX_Answer_Pirate", {"Answer_Pat_1", "Answer_Pat_2"}},
        {"FX_Answer_Chambre", {"Answer_Twinkle_1", "Answer_Twinkle_2"}},
        {"FX_Answer_Automn", {"Answer_Petal_1", "Answer_Petal_2"}},
        {"FX_Answer_Space", {"Answer_Twinkle_1", "Answer_Twinkle_2"}},
        {"FX_Answer_Neige", {"Answer_Puff_1", "Answer_Puff_2"}},
        {"FX_Answer_Mine", {"Answer_Spark_1", "Answer_Spark_2"}},
        {"FX_Answer_Sky", {"Answer_Twinkle_1", "Answer_Twinkle_2"}},
        {"FX_Answer_Car", {"Answer_Puff_1", "Answer_Puff_2"}},
        {"FX_Answer_Halloween", {"Answer_Twinkle_1", "Answer_Twinkle_2"}},
        {"FX_Answer_Sheep", {"Answer_Petal_1", "Answer_Petal_2"}},
        {"FX_Answer_Carnaval", {"Answer_Pat_1", "Answer_Pat_2"}},
        {"FX_Answer_Rue", {"Answer_Pat_1", "Answer_Pat_2"}},
        {"FX_Answer_Robot", {"Answer_Spark_1", "Answer_Spark_2"}},
        {"FX_Answer_Mer", {"Answer_Bubble_1", "Answer_Bubble_2"}},
    }};
    return themes;
}

}  // namespace scenery
