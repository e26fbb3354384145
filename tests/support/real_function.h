#pragma once
// For a library loaded with LD_PRELOAD that stands in for some of SDL's functions and passes
// each call on: the function it stands in for, the next one of that name after its own.
#include <dlfcn.h>

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
