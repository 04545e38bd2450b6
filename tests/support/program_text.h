// Text of the program that several tests look for, written once: the main prompt, the progress
// messages of the chart readings, and a command line as the 80 columns of its row hold it.
#pragma once

#include <string>

// The main prompt, 79 characters; the cursor waits on the blank between '<' and '>'.
extern const char select_prompt[];

// The progress message of the Figure 8 reading, and that of the Figure 7 reading for the class
// of the given letter (A, B or C).
extern const char fig8_message[];
std::string fig7_message(char class_letter);

// text followed by blanks up to column 80.
std::string padded(const std::string& text);
