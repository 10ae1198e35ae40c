// Linked into every sanitized program, so that only the game's own leaks are reported.

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libasound\nleak:libX11\nleak:_mesa.so\nleak:_dri.so\n";
}

// A leak can be traced to the OpenGL driver only while the driver is still loaded.
extern "C" int dlclose(void*) { return 0; }
