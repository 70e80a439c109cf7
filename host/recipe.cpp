// Recipe runner: replays a part recipe through the library's factory and feature interfaces.
#include <cstdio>

int PymHostRun(int argc, char** argv) {
  std::fprintf(stderr, "pymhost: run is not available yet\n");
  return 2;
}
