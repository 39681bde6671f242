/*
 * Opens story 1 through User, whose loaded tree must already be this object.
 */
#include "content/UserData.h"

#include "content/User.h"

void UserData::Init() {
  User::UnlockStory(1);
}
