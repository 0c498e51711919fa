// Program entry: hands the command line to the shell.
int vornce3_main(int argc, char** argv);

int main(int argc, char** argv) { return vornce3_main(argc, argv); }
