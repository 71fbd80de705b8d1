// t88: the program's entry. Start-up lives in the shell.
#include "shell/startup.h"

int main(int argc, char** argv) { return shell::Main(argc, argv); }
