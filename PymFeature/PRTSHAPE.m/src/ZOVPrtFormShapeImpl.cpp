/*
 * Declares an abstract data extension over ZOVPrtShapeImpl, with default construction and
 * destruction.
 */
#include "ZOVPrtFormShapeImpl.h"

ZOVImplementAbstractClass(ZOVPrtFormShapeImpl, DataExtension, ZOVPrtShapeImpl, nullptr);

ZOVPrtFormShapeImpl::ZOVPrtFormShapeImpl() = default;
ZOVPrtFormShapeImpl::~ZOVPrtFormShapeImpl() = default;
