#ifndef ZOVPrtDisplayLineServices_h
#define ZOVPrtDisplayLineServices_h
// Lines of the on-demand display text of a feature, labelled from the catalog
// "ZOVTerTechDisplayAttributes": "<label> = <value with unit>\n" for a parameter, preceded by
// its up tolerance ("<key>UpTol") and followed by its down tolerance ("<key>DownTol") when they
// are not 0, each shown in the magnitude's unit on iObject's model.
#include "ZOVIVogParm.h"
#include "ZOVString.h"
#include "ZOVUnicodeString.h"

// E_INVALIDARG for a null parameter, E_FAIL for one that is no knowledge parameter.
ZOV_EXPORT HRESULT AppendParameterLine(ZOVBaseUnknown* iObject, ZOVIVogParm_var iParameter,
                                       ZOVIVogMagnitude_var iMagnitude, ZOVString iKey, ZOVUnicodeString& ioText);
// "<label>=<value>\n"; E_FAIL for a null magnitude or a value that shows nothing.
ZOV_EXPORT HRESULT AppendDimensionLine(ZOVBaseUnknown* iObject, const double& iValue, ZOVUnicodeString iKey,
                                       ZOVIVogMagnitude_var iMagnitude, ZOVUnicodeString& ioText);

// "(x,y,z)", each "%g" (no "-0").
ZOV_EXPORT ZOVUnicodeString FormatDisplayTriple(const double iXyz[3]);

#endif
