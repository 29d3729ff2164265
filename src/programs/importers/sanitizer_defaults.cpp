// Built into the importers only when the build has sanitizers. The application starts an importer with an empty
// environment, so the importer cannot read the suppressions that the rest of such a build is given there; these are
// the ones for the libraries that the importers load.

extern "C" __attribute__((no_sanitize("address", "thread", "undefined"))) const char* __lsan_default_suppressions()
{
    // Open CASCADE's allocator keeps its blocks for the life of the process.
    return "leak:libTKernel.so\nleak:libTKXSBase.so\nleak:libTKSTEP.so\n";
}

extern "C" __attribute__((no_sanitize("address", "thread", "undefined"))) const char* __tsan_default_suppressions()
{
    // The mesher's thread library is not instrumented, so the sanitizer does not see how it synchronises.
    return "called_from_lib:libtbb.so\n";
}
