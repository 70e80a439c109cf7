/*
 * Declares a base that overrides the operations listed by both filter interfaces, so a concrete
 * filter writes just the ones it supports. A call through an interface pointer reaches the
 * filter's own override if there is one, else the fallback here. The class declares no fields for
 * the values; a derived filter has to supply their storage.
 */
#ifndef ZOVIPrtDefeaturingFilterWithRangeAdapter_h
#define ZOVIPrtDefeaturingFilterWithRangeAdapter_h
// Base of a ranged defeaturing filter (ZOVIPrtDefeaturingFilterWithRange): no value and no
// criteria. Every status operation answers E_NOTIMPL (getters leave their out value alone), the
// description is empty and the industry context is ignored. A filter overrides what it offers.
#include "ZOVClassMacros.h"
#include "ZOVIPrtDefeaturingFilter.h"

// Inheritance is virtual so that a filter reaching the same interface virtually by another path
// shares one interface subobject, for which these overrides also count.
class ZOV_EXPORT ZOVIPrtDefeaturingFilterWithRangeAdapter : public virtual ZOVIPrtDefeaturingFilterWithRange {
  ZOVDeclareClass;

 public:
  ZOVIPrtDefeaturingFilterWithRangeAdapter();
  ~ZOVIPrtDefeaturingFilterWithRangeAdapter() override;

  // --- ZOVIPrtDefeaturingFilter
  HRESULT InitializeValues() override;
  // The last two parameters are references to pointers, so an override can replace the caller's
  // own configuration and error pointers.
  HRESULT ValuateOperator(ZOVIVebbDefeatureOpe* iOperator, ZOVVebbDefeatureRunOptions* iOptions,
                          ZOVSoftwareConfiguration*& ioConfiguration, ZOVError*& oError) override;
  ZOVUnicodeString GetDescription() override;
  HRESULT UseDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override;
  HRESULT StoreDefaultValues(const ZOVIPrtDefeaturing_var& iDefeaturing) override;
  void SetIndustryContext(int iContext, ZOVSoftwareConfiguration* iConfiguration, ZOVGeoFactory* iFactory) override;

  // --- ZOVIPrtDefeaturingFilterWithRange
  HRESULT SetMinimumValue(double iValue, const ZOVUnicodeString* iRange) override;
  // Setting, reading and activating are separate overrides: a filter that overrides
  // SetMinimumValue alone still answers E_NOTIMPL here.
  HRESULT ActivateMinimumValue(const ZOVUnicodeString* iRange) override;
  HRESULT DeactivateMinimumValue(const ZOVUnicodeString* iRange) override;
  HRESULT SetMaximumValue(double iValue, const ZOVUnicodeString* iRange) override;
  HRESULT ActivateMaximumValue(const ZOVUnicodeString* iRange) override;
  HRESULT DeactivateMaximumValue(const ZOVUnicodeString* iRange) override;
  HRESULT GetMinimumValue(ZOVIVogParm_var& oValue, const ZOVUnicodeString* iRange) override;
  HRESULT GetMaximumValue(ZOVIVogParm_var& oValue, const ZOVUnicodeString* iRange) override;
  // Single values are chosen by iName, where bounds are chosen by iRange.
  HRESULT GetSingleParameterValue(ZOVIVogParm_var& oValue, const ZOVUnicodeString* iName) override;
  HRESULT SetSingleParameterValue(double iValue, const ZOVUnicodeString* iName) override;
  HRESULT ActivateSingleParameterValue(const ZOVUnicodeString* iName) override;
  HRESULT DeactivateSingleParameterValue(const ZOVUnicodeString* iName) override;
  HRESULT InitializeNewParameterValues() override;
  HRESULT GetMinMaxValuesForIndustryContext(double& oMin, double& oMax) override;
};

#endif
