/*
 * Defines the arrays the header declares, turning each listed name into its text.
 */
#include "ZOVPrtStartUpNames.h"

#define ZOV_DEFINE_PRT_NAME(n) const char str##n[] = #n;
ZOV_PRT_NAMES(ZOV_DEFINE_PRT_NAME)
const char strTHDepth[] = "ThreadDepth";
const char strNewTHDepth[] = "NewThreadDepth";
#undef ZOV_DEFINE_PRT_NAME
