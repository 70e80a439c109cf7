/*
 * Sets up an abstract extension over ZOVPrtShapeImpl with default construction and destruction.
 */
#include "ZOVPrtContextualShapeImpl.h"

ZOVImplementAbstractClass(ZOVPrtContextualShapeImpl, DataExtension, ZOVPrtShapeImpl, nullptr);

ZOVPrtContextualShapeImpl::ZOVPrtContextualShapeImpl() = default;
ZOVPrtContextualShapeImpl::~ZOVPrtContextualShapeImpl() = default;
