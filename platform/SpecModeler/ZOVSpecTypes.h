#ifndef ZOVSpecTypes_h
#define ZOVSpecTypes_h
// Forward declarations, list types and attribute kinds of the feature (spec) modeler.
#include "ZOVInterface.h"
#include "ZOVUnicodeString.h"

class ZOVISpecObject;
class ZOVISpecAttrKey;
class ZOVISpecAttrAccess;
class ZOVISpecAttribute;
class ZOVIContainer;
typedef ZOVVar<ZOVISpecObject> ZOVISpecObject_var;
typedef ZOVVar<ZOVISpecAttrKey> ZOVISpecAttrKey_var;
typedef ZOVVar<ZOVISpecAttrAccess> ZOVISpecAttrAccess_var;
typedef ZOVVar<ZOVISpecAttribute> ZOVISpecAttribute_var;
typedef ZOVVar<ZOVIContainer> ZOVIContainer_var;
typedef ZOVListVal<ZOVISpecObject_var> ZOVListValZOVISpecObject_var;
typedef ZOVListVal<ZOVISpecAttribute_var> ZOVListValZOVISpecAttribute_var;
typedef ZOVListVal<ZOVBaseUnknown_var> ZOVListValZOVBaseUnknown_var;
typedef ZOVListVal<ZOVUnicodeString> ZOVListValZOVUnicodeString;

// Attribute kinds (type codes of the feature modeler).
enum ZOVAttrKind {
  tk_unknown = 0,
  tk_double = 7,      // real
  tk_boolean = 8,     // presence flag (0 or 1)
  tk_string = 18,
  tk_link = 24,       // link to an object kept outside the modeler (a face of a body)
  tk_specobject = 23, // object (a spec object or any ZOVBaseUnknown)
  tk_list = 25,       // list of elements of a second kind (object by default)
  tk_component = 26,  // object aggregated under the owner
  tk_integer = 28
};
typedef ZOVAttrKind TCKind;

// Attribute quality: role of the attribute in the update.
//   sp_NEUTRAL: stored, not an input of the build;
//   sp_IN:      input: a newer stamp of what it holds makes the owner out of date;
//   sp_OUT:     output written by the build (result-out, bodies): never an input.
enum ZOVAttrQuality { sp_NEUTRAL = 0, sp_IN = 1, sp_OUT = 2 };
typedef ZOVAttrQuality ZOVAttrInOut;

// Name of a kind ("integer", "real", ...), "unknown" otherwise.
ZOV_EXPORT const char* ZOVAttrKindName(int iKind);
// True for the kinds an attribute can be declared with.
ZOV_EXPORT bool ZOVIsValidAttrKind(int iKind);

#endif
