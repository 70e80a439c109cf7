#ifndef ZOVSpecRoles_h
#define ZOVSpecRoles_h
// Role names of spec objects, and what an object designates beyond what its attributes hold.
//
// The role an object plays under its father: the attribute's name when the father holds it as a
// component, the name given to its aggregation otherwise; empty without father or name. A role goes
// with the father: a new father, or the object's release, leaves it without one.
#include "ZOVISpecObject.h"

// The object's role under its father.
ZOV_EXPORT ZOVUnicodeString ZOVSpecGetRoleName(ZOVISpecObject* iObject);

// Takes the object out of iRole under its father (any role when it plays none) and aggregates it
// under iNewFather in iNewRole (only the role changes when that is its father already). E_FAIL when
// it plays another role there or is a component of its father; E_INVALIDARG without object or new
// father, or when the new father lies under the object.
ZOV_EXPORT HRESULT ZOVSpecMoveUnder(ZOVISpecObject* iObject, const ZOVUnicodeString& iRole,
                                    ZOVISpecObject* iNewFather, const ZOVUnicodeString& iNewRole);

#endif
