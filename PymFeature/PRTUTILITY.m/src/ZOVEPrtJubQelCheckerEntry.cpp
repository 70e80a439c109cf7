/*
 * Ties the checker entry interface to ZOVSpecObject, with nothing but default construction and
 * destruction here.
 */
#include "ZOVEPrtJubQelCheckerEntry.h"

ZOVImplementClass(ZOVEPrtJubQelCheckerEntry, BOAImplementation, ZOVIJubQelCheckerEntry, "ZOVSpecObject");
ZOVImplementBOA(ZOVIJubQelCheckerEntry, ZOVEPrtJubQelCheckerEntry);

ZOVEPrtJubQelCheckerEntry::ZOVEPrtJubQelCheckerEntry() = default;
ZOVEPrtJubQelCheckerEntry::~ZOVEPrtJubQelCheckerEntry() = default;
