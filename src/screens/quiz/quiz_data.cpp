#include "screens/quiz/quiz_data.h"

namespace potluck {

REGISTER_ASSET(QuizData);

}  // namespace potluck
