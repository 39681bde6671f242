/*
 * Defines the one shared constant whose text is a build macro.
 */
#include "common/Const.h"

const std::string_view Const::FEEDBACK_MAIL = DT_FEEDBACK_MAIL;
