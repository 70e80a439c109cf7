#ifndef ZOVGeoExport_h
#define ZOVGeoExport_h
// Exchange of bodies with files: STEP (write and read) and STL (write, after meshing).
#include "ZOVGeoFactory.h"

// S_OK, or E_FAIL with a reason in oMessage (when given): a missing or empty body, a file that cannot
// be written, a failed translation.
ZOV_EXPORT HRESULT ZOVExportBodyToSTEP(const ZOVBody* iBody, const char* iPath, ZOVUnicodeString* oMessage = nullptr);
// Mesh with the given linear deflection (model units; 0 or less takes 1/1000 of the box diagonal);
// binary unless iAscii is set.
ZOV_EXPORT HRESULT ZOVExportBodyToSTL(const ZOVBody* iBody, const char* iPath, double iDeflection = 0.0,
                                      int iAscii = 0, ZOVUnicodeString* oMessage = nullptr);
// A new body of the factory holding the shapes of a STEP file; null (with a reason) on failure.
ZOV_EXPORT ZOVBody* ZOVImportBodyFromSTEP(ZOVGeoFactory* iFactory, const char* iPath, ZOVUnicodeString* oMessage = nullptr);

#endif
