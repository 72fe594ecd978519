#pragma once

#include <string_view>

#include "ui/FormControls.h"
#include "templates/ZuvOzuIni.h"

// Prepares the window before it is first shown; exeDirectory holds the program's executable.
void Form_Load(FormControls& form, ZuvOzuIni& objIni, std::string_view exeDirectory);
