// A library that is no module.

extern "C" void something_else() {}
