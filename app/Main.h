#pragma once

// Asks for the common controls' extended combo boxes; a system without the call goes on without it.
void InitXPStyles();
// Runs the program: shows Form1 and handles its events until it unloads.
void Main();
