#include "ZOVVar.h"

const ZOVBaseUnknown_var NULL_var;

void ZOVThrowNullPointer() { ZOVThrow(new ZOVErrNullPointer()); }
