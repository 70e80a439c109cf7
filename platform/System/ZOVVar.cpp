#include "ZOVVar.h"
#include "ZOVLists.h"

const ZOVBaseUnknown_var NULL_var;

void ZOVThrowNullPointer() { ZOVThrow(new ZOVErrNullPointer()); }

void ZOVThrowListIndexError() { ZOVThrow(new ZOVErrListIndex()); }
