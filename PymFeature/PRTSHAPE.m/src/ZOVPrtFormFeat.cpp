/*
 * Puts an abstract form-feature layer over ZOVPrtShapeFeat; its SetScope accepts a scope, ignores
 * it and reports success.
 */
#include "ZOVPrtFormFeat.h"

ZOVImplementAbstractClass(ZOVPrtFormFeat, DataExtension, ZOVPrtShapeFeat, nullptr);

ZOVPrtFormFeat::ZOVPrtFormFeat() = default;
ZOVPrtFormFeat::~ZOVPrtFormFeat() = default;
HRESULT ZOVPrtFormFeat::SetScope(ZOVBrpScope*) { return S_OK; }
