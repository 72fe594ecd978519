#pragma once

// Control identifiers of the input box, for the window and for whatever drives it from outside.
// Its buttons are IDOK (1) and IDCANCEL (2).
inline constexpr int InputBoxPromptId = 3001;
inline constexpr int InputBoxEditId = 3002;
