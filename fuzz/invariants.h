// What must hold whenever the program waits for a key, whatever keys came before.
#pragma once

#include <string>

// Empty when everything holds, else what broke.
std::string check_invariants();

// Called at each program start: the next main prompt's screen becomes the reference.
void forget_start_up_screen();

// True while the save prompt asks for a file name.
bool on_save_prompt();
