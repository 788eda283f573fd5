#pragma once
// The program's start: it refuses to run without Jw_cad's registry key, then makes
// the four forms in their order and runs the message loop.

// The whole program; returns its exit code. Reads no command line.
int ProgramMain(int argc, char** argv);

// The start within a running application: false, after the error box, when Jw_cad's
// key is missing (no form is made and nothing is written); otherwise the forms are
// made and the main window is shown.
bool StartProgram();
// Frees the four forms, the last made first.
void FreeForms();
