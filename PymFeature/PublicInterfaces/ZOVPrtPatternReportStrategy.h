#ifndef ZOVPrtPatternReportStrategy_h
#define ZOVPrtPatternReportStrategy_h
// What a pattern's procedural report depends on: the inputs it declares (with their keys), how it
// is created, and the boolean type the copies get. Create picks the strategy from the pattern's
// context, its pattern mode and its build management; a build without strategy (a preview, or one
// pattern operator in context 0) declares its own inputs and computes its own polarity.
//
//   strategy      chosen for                               inputs                                  scope   polarity
//   Standard      context 0, 2, 3, ... built instance by    the pattern, the feature entering it      given   ComputePolarity
//                 instance (CheckPatternMode 0), managed
//   Context1      context 1, managed                        the listed features, else the item        0       1
//                                                           (none at NewPolarity1 levels < 8, 100, 101)
//   Context4      context 4, managed                        the listed features, the feature entering  given   1
//
// "Managed": the pattern builds for itself (its build manager's IsTrimSupportApplicable).
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtPattern.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtPatternReportStrategy {
 public:
  explicit ZOVPrtPatternReportStrategy(const ZOVIPrtPattern_var& iPattern) : _pattern(iPattern) {}
  virtual ~ZOVPrtPatternReportStrategy() = default;

  // oStrategy receives a new strategy (the caller deletes it) or is left untouched.
  static void Create(ZOVIPrtPattern_var* iPattern, ZOVPrtPatternReportStrategy** oStrategy);

  // Appends report inputs and their keys, one key per object.
  virtual void CollectInputs(ZOVListValZOVUnicodeString& ioKeys, ZOVListValZOVBaseUnknown_var& ioObjects) {}
  // ZOVPrtGeneralBuildServices::CreateProcReport of the pattern with the objects and keys.
  virtual void CreateReport(ZOVListValZOVUnicodeString& iKeys, ZOVListValZOVBaseUnknown_var& iObjects,
                            WhichScope iScope) {}
  // The boolean type of the copies (1 added, 3 removed).
  virtual void GetPolarity(int& ioPolarity) {}

 protected:
  // The report of the pattern created with those inputs in that scope.
  void CreateReportIn(ZOVListValZOVUnicodeString& iKeys, ZOVListValZOVBaseUnknown_var& iObjects, WhichScope iScope);
  // The feature entering the pattern (null without in/out access) appended under the key.
  void AppendFeatureIn(ZOVListValZOVUnicodeString& ioKeys, ZOVListValZOVBaseUnknown_var& ioObjects, const char* iKey);
  // Every feature of the pattern's list appended with "None"; how many.
  int AppendListed(ZOVListValZOVUnicodeString& ioKeys, ZOVListValZOVBaseUnknown_var& ioObjects);

  ZOVIPrtPattern_var _pattern;
};

// The report-input object of a pattern build is its report strategy.
using ZOVPrtPatternReportInputs = ZOVPrtPatternReportStrategy;

// The three strategies override all three operations.
#define ZOVPrtDeclarePatternReportStrategy(Cls)                                                        \
  class ZOV_EXPORT Cls : public ZOVPrtPatternReportStrategy {                                           \
   public:                                                                                             \
    using ZOVPrtPatternReportStrategy::ZOVPrtPatternReportStrategy;                                   \
    void CollectInputs(ZOVListValZOVUnicodeString& ioKeys, ZOVListValZOVBaseUnknown_var& ioObjects) override; \
    void CreateReport(ZOVListValZOVUnicodeString& iKeys, ZOVListValZOVBaseUnknown_var& iObjects,        \
                      WhichScope iScope) override;                                                      \
    void GetPolarity(int& ioPolarity) override;                                                       \
  };

ZOVPrtDeclarePatternReportStrategy(ZOVPrtPatternReportStandard)
ZOVPrtDeclarePatternReportStrategy(ZOVPrtPatternReportContext1)
ZOVPrtDeclarePatternReportStrategy(ZOVPrtPatternReportContext4)

#endif
