#ifndef ZOVPrtHoleParms_h
#define ZOVPrtHoleParms_h
// Reading a hole parameter held in one of its two forms: the parameter object under its older key,
// or, while prt_newlit_hole is set and nothing is under the older key, the literal of its newer key.
#include "ZOVISpecAttrKey.h"
#include "ZOVIVogParm.h"

// The parameter of the object (a hole or a type object); null when there is none.
ZOVIVogParm_var ZOVPrtHoleParm(ZOVBaseUnknown* iObject, ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey);
// Its stored value; 0 without parameter.
double ZOVPrtHoleStored(const ZOVIVogParm_var& iParm);

#endif
