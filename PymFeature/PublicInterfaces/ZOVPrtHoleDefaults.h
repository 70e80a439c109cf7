#ifndef ZOVPrtHoleDefaults_h
#define ZOVPrtHoleDefaults_h
// The part's record of hole defaults: the named attributes (strHole_Type to strHole_GeomDescription)
// in which each built hole leaves its definition for the next hole to start from. The record is
// the part's attribute holder.
#include "ZOVISpecObject.h"
#include "ZOVUnicodeString.h"

// The record of the feature's part; null outside a part.
ZOV_EXPORT ZOVISpecObject_var ZOVPrtHoleDefaultsRecord(const ZOVISpecObject_var& iFeature);
// Writes the text attribute of the record, made when missing: S_OK; E_FAIL without record access.
ZOV_EXPORT HRESULT ZOVPrtSetHoleDefaultText(const ZOVISpecObject_var& iRecord, const char* iName,
                                            const ZOVUnicodeString& iText);
// The text of the record's attribute; empty when it has none.
ZOV_EXPORT ZOVUnicodeString ZOVPrtGetHoleDefaultText(const ZOVISpecObject_var& iRecord, const char* iName);

#endif
