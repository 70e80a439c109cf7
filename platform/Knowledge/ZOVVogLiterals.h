#ifndef ZOVVogLiterals_h
#define ZOVVogLiterals_h
// Parameters held inside an attribute ("literal" parameters). The value lives in the attribute
// of the spec object: a real attribute holds the stored value (mm, degrees), an integer one an
// integer, boolean or enumeration position, a boolean one 0 or 1, a string one a string or an
// enumeration value's name. The parameter reads the attribute at every read and writes it at
// every valuation (which makes the owner out of date as any attribute write does); it is kept
// with the spec object, one per attribute, and goes with it.
//
// A write of the attribute made around the parameter (SetDouble on the attribute access) is
// seen by the next read of the parameter but sends no event and evaluates no relation.
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVisitor.h"
#include "ZOVIVogParm.h"

// The parameter of the attribute, made when missing (named iName, or keeping its name when it
// exists and iName is empty; an existing one takes iName). Its type is iType when given, else
// the type declared for the attribute's name (ZOVVog_SetAttributeType), else the kind of the
// attribute (real, integer, boolean, string). NULL_var when the access is no spec object's, the
// key is null, the attribute is missing, or the type does not fit the attribute's kind.
ZOV_EXPORT ZOVIVogParm_var ZOVVog_MakeParm(const ZOVUnicodeString& iName, ZOVISpecAttrAccess* iAccess,
                                           ZOVISpecAttrKey* iKey, ZOVIVogType* iType = nullptr);
// The parameter of the attribute: with iCreate 0 only one made before; with 1 it is made when
// missing (named after the attribute), as ZOVVog_MakeParm does. NULL_var otherwise.
ZOV_EXPORT ZOVIVogParm_var ZOVVog_GetParm(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iCreate = 0);

// Gives a parameter its displayed name from a message catalog: the message of the key, the key itself
// when the catalog has none, whatever the parameter's access. E_INVALIDARG without parameter, catalog or key.
ZOV_EXPORT HRESULT ZOVVogSetNLSNamingInfos(ZOVBaseUnknown* iParm, const char* iCatalog, const char* iKey);

// Presents the object's literal parameters to the visitor, in the order they were made, when iKind
// is 1 (parameters; literals have no other kind); stops at the visitor's first failure and returns
// it. Literals have no children: iRecursive changes nothing. E_INVALIDARG for a null visitor.
ZOV_EXPORT HRESULT ZOVVog_VisitNewLitt(ZOVBaseUnknown* iObject, ZOVIVisitor* iVisitor, int iKind, int iRecursive);

// Type (magnitude) of the literal parameters of attributes of that name, as "NewDiameter" a
// length: S_OK; E_INVALIDARG for an empty name or a type that is no parameter type of the
// dictionary. Null iType forgets the declaration.
ZOV_EXPORT HRESULT ZOVVog_SetAttributeType(const char* iAttributeName, ZOVIVogType* iType);
ZOV_EXPORT ZOVIVogType* ZOVVog_GetAttributeType(const char* iAttributeName);

#endif
