/*
 * Passes the answer to the exit question on to its caller.
 */
#include "app/CmdExit.h"

#include "app/FormTexts.h"

bool CmdExit_Click(Dialogs& dialogs) {
  return dialogs.MsgBox(ExitQuestion, MessageStyle::QuestionNoDefault, ExitTitle);
}
