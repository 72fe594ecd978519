#pragma once

#include <string_view>

#include "app/Controls.h"
#include "templates/ZuvOzuIni.h"

// Prepares the window before it is first shown; exeDirectory holds the program's executable.
void Form_Load(FormControls& form, ZuvOzuIni& objIni, std::string_view exeDirectory);
