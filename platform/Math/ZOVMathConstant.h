#ifndef ZOVMathConstant_h
#define ZOVMathConstant_h
// Mathematical constants of the host.
constexpr double ZOVPI = 3.14159265358979323846;
constexpr double ZOVPIBY2 = ZOVPI / 2.0;

#endif
