#ifndef ZOVMfProcReport_h
#define ZOVMfProcReport_h
// The procedural report of a feature and the names of the cells of its stored bodies.
//
// ZOVMfProcReportExt is the data extension of "MechanicalFeature" answering ZOVIMfProcReport; it
// keeps, with the feature, the report being built and the name tables of the body stored as its
// result (report type 0) and of its own shape (type 1). A table describes one body: it is used only
// while that body is the one the feature holds.
//
// Names (strings; tags and parameter values never enter them). With #N the naming identifier of a
// feature (a number the feature keeps for its life) and #F the one of the storing feature:
//   #F:Role(a1,a2,...)   a cell the report's journal creates (item 21); Role from the item's
//                        information number (Created, Start, End, Lateral, Section, Face, Copy), the
//                        arguments the names of its construction objects, sorted
//   <name>~m#F           a cell the journal makes from an older cell (items 23, 24): the older
//                        cell's name with the mark of the last feature that modified it (a cell split
//                        in pieces gives them all the same name)
//   <key>:<name>         a cell of an object of the report under a key other than MfKeyNone; under
//                        MfKeyNone the object's name of the cell unchanged. Result-in counts as an
//                        object under MfKeyNone even when the build does not list it: its cells keep
//                        their names
//   @i/E3, #N/F2         a cell of an object that has no names of its own: the i-th object of the
//                        report when it is a body or a cell, a spec object's body otherwise, and the
//                        cell's position among the cells of its dimension there (V, E, F, C)
//   E[f1,f2], V[e1,...]  an edge or vertex that nothing else names: the names of the faces (edges) it
//                        bounds; F{e1,...} a face named by its edges
//   <name>&[n1,...]      cells that the report names alike get the names of their neighbours appended
//   ?T<tag>              a cell nothing names (not stable: its tag)
// A name designates a cell when their names agree up to the modification marks (and the neighbour
// suffix, when only one of them has one).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIMfProcReport.h"
#include "ZOVProcReport.h"

class ZOVTopData;
class ZOVSpecObject;
class ZOVOccDeferredShape;
struct ZOVOccBooleanRaise;
class ZOVBrpScope;

// Names of the cells of one body.
struct ZOV_EXPORT ZOVMfNameTable {
  using Level = std::unordered_map<unsigned int, std::vector<std::string>>;
  unsigned int bodyTag = 0;  // the body named (0: none)
  int scope = 0;
  Level names;  // cell tag -> names, primary first
  // Names of the cells kept as they were from the body this one was made from, shared with that
  // body's table (and the tables before it), larger levels first. A tag in `names` or in a later
  // level hides its entries in earlier levels.
  std::vector<std::shared_ptr<const Level>> shared;
  // Sorted tags of cells the levels name that are not in the body (the body before it had them).
  std::vector<unsigned int> hidden;
  const std::vector<std::string>* Find(unsigned int iCellTag) const;
  // Every cell tag of the body with its names.
  template <class Fn>
  void ForEach(Fn iFn) const {
    for (const auto& [tag, v] : names) iFn(tag, v);
    for (size_t k = shared.size(); k-- > 0;)
      for (const auto& [tag, v] : *shared[k])
        if (Find(tag) == &v) iFn(tag, v);
  }
  // Shares all of iBase's names (none of which may be in `names`).
  void InheritFrom(const ZOVMfNameTable& iBase);
  // Hides the shared names of these tags (cells of the base body this body no longer has).
  void Hide(std::vector<unsigned int> iTags);
  void Clear() {
    bodyTag = 0;
    names.clear();
    shared.clear();
    hidden.clear();
    lookup = Lookup();
  }

  // Index of the names by their core (the name without neighbour suffix and marks) and of the named
  // body's cells by tag, made on the first search of the table.
  struct Lookup {
    bool made = false;
    struct Entry {
      unsigned int tag;
      std::string suffix;
    };
    std::unordered_map<std::string, std::vector<Entry>> byCore;
    std::unordered_map<unsigned int, std::pair<int, int>> cells;  // tag -> (dimension, position)
  };
  mutable Lookup lookup;
};

class ZOV_EXPORT ZOVMfProcReportExt : public virtual ZOVIMfProcReport {
  ZOVDeclareClass;

 public:
  ZOVMfProcReportExt();
  ~ZOVMfProcReportExt() override;

  // The report kept with a spec object (any interface of it, or its result object: then the feature
  // that produces it), made on first use; null for objects that are no spec object. Borrowed.
  static ZOVMfProcReportExt* Of(ZOVBaseUnknown* iFeature);

  // --- ZOVIMfProcReport
  ZOVRoxJournalList* GetJournal() override;
  HRESULT SetJournal(ZOVRoxJournalList* iJournal) override;
  HRESULT ValidateInactiveResult(int iStep) override;
  int HasProcReport() override;
  HRESULT GetReportInputs(ZOVListValZOVBaseUnknown_var& ioObjects, ZOVListValZOVUnicodeString& ioKeys) override;
  HRESULT GetCellNames(ZOVCell* iCell, ZOVListValZOVUnicodeString& ioNames, int iReportType) override;
  int ListCellsNamed(const ZOVUnicodeString& iName, int iDimension, ZOVListPtrZOVCell& ioCells, int iReportType) override;
  ZOVProcReport* GetProcReport() override { return _hasReport ? &_procReport : nullptr; }
  // The procedural report object whether or not a report is being built: its topological report keeps
  // what the last build set on it until the next report is created.
  ZOVProcReport* GetLastProcReport() { return &_procReport; }

  // --- build services (ZOVPrtGeneralBuildServices forwards to these)
  // A new report (replacing one being built): the objects with their keys (as many keys as objects;
  // else E_INVALIDARG and no report). A new journal is made on the feature's configuration (or the
  // topological data's); a topological data given without journal receives it.
  HRESULT Create(const ZOVListValZOVBaseUnknown_var& iObjects, const ZOVListValZOVUnicodeString& iKeys, int iScope,
                 ZOVTopData* iTopData);
  // Names the body from the report (and the topological data's journal when it is another one), makes it
  // the feature's result (type 0, its result-out) or own shape (type 1), and keeps the table. The
  // report's objects are released after a result is stored; its journal stays until the next report.
  // E_INVALIDARG without body, E_FAIL when the feature cannot hold it.
  HRESULT Store(ZOVBody* iBody, int iReportType, int iScope, ZOVTopData* iTopData);
  // The same for a build that knows where each cell comes from (a sketch: the element that made it):
  // a cell given a name (cell tag -> name) is named "#N:<name>"; the others are named from their
  // neighbours as by Store. The body becomes the feature's result.
  HRESULT StoreNamed(ZOVBody* iBody, const std::unordered_map<unsigned int, std::string>& iNames, int iScope);
  // Names, as StoreNamed does, the body the feature already holds as its result under an attribute
  // of its own (a datum's): the body is not placed again. E_INVALIDARG without body, E_FAIL when the
  // feature does not hold it as its result.
  HRESULT NameHeldResult(ZOVBody* iBody, const std::unordered_map<unsigned int, std::string>& iNames, int iScope);
  // Drops the report being built (objects and journal).
  HRESULT DiscardReport();
  // Drops the name tables of that scope (-1: all) whose body the feature no longer holds; the tables
  // of the bodies it still holds stay, so a failed rebuild leaves its previous result decodable.
  HRESULT DeleteScope(int iScope);

  // The features whose results an update stored to be made on first access, since the last call
  // (the update's pass handler takes them at its start and at its end).
  static std::vector<ZOVISpecObject_var> TakeDeferredResults();

  // Identifier of the feature in names ("#N"): given on first use, kept for the feature's life.
  unsigned int GetNamingIdentifier();
  // The identifier when one was given already, else 0 (none is given).
  unsigned int GetGivenNamingIdentifier() const { return _id; }
  // The table of the body held as result (0) or own shape (1), when it describes that body; else null.
  const ZOVMfNameTable* GetCurrentTable(int iReportType);
  // The body held as result (0) or own shape (1) (borrowed), or null.
  ZOVBody* GetHeldBody(int iReportType);
  ZOVSpecObject* GetFeature();
  // The naming view of the result (0) or own shape (1) (ZOVBrpScope.h), kept with the report.
  ZOVBrpScope* GetScopeView(int iReportType);

 private:
  struct Input {
    ZOVBaseUnknown_var object;  // empty for the feature itself (never held: no cycle)
    bool self = false;
    std::string key;
    bool shapeOnly = false;  // a feature of a raise: only its own shape names cells
  };
  friend class ZOVMfNamer;
  // A result stored before it is made (ZOVOccDeferredShape): named when made.
  struct Deferred {
    ZOVBody* body = nullptr;  // borrowed: named only while the feature holds it
    int scope = 0;
    std::vector<Input> inputs;
    ZOVRoxJournalList* journal = nullptr;       // the report's journal the boolean fills
    std::unique_ptr<ZOVRoxJournalList> owned;  // that journal, once a new report replaced it
  };
  std::shared_ptr<Deferred> _deferred;
  std::shared_ptr<ZOVMfProcReportExt*> _life;  // the deferred results' weak owner
  HRESULT StoreDeferred(ZOVBody* iBody, int iScope);
  void NameDeferred(ZOVBody* iBody, ZOVOccDeferredShape* iMaker);
  void NameRaised(ZOVBody* iBody, const Deferred& iDeferred, const ZOVOccBooleanRaise& iRaise,
                  ZOVMfNameTable& oTable);
  void ReleaseJournal();
  bool _hasReport = false;
  int _scope = 0;
  std::vector<Input> _inputs;
  ZOVRoxJournalList* _journal = nullptr;  // owned
  ZOVMfNameTable _tables[2];
  std::unique_ptr<ZOVBrpScope> _views[2];
  unsigned int _id = 0;
  ZOVProcReport _procReport;
};

// Services on names (for the B-rep references and the build services).
class ZOV_EXPORT ZOVMfNaming {
 public:
  // The feature a spec object stands for: a result object gives the feature producing it. Borrowed.
  static ZOVSpecObject* FeatureOf(ZOVBaseUnknown* iObject);
  // The body held as result (0) or own shape (1) by the feature (borrowed), or null.
  static ZOVBody* GetBody(ZOVBaseUnknown* iFeature, int iReportType = MfResultReport);
  // The name part compared by designation (modification marks removed).
  static std::string Identity(const std::string& iName);
  // True when the name iName designates what iReference names.
  static bool Designates(const std::string& iReference, const std::string& iName);
  // The name's identity split as Designates compares it: its core and its neighbour suffix (empty
  // when it has none). A name designates another when the cores agree and either suffix is empty or
  // both are equal.
  static void SplitIdentity(const std::string& iName, std::string& oCore, std::string& oSuffix);
  // The names of the cells a cell named by the report's journal was made from ("#F:Role(a1,a2)"
  // gives a1 and a2); empty for any other name.
  static std::vector<std::string> Sources(const std::string& iName);
  // Name of a cell of a body that a spec object holds without naming it: "#N/" (the identifier of its
  // report, "#?" without one), "bK/" for its K-th body after the first, then the cell's dimension
  // letter (V, E, F, C) and its position among the body's cells of that dimension ("#4/E3").
  static std::string PositionName(ZOVMfProcReportExt* iReport, int iBody, int iDimension, int iPosition);
  // Test hook: true names every stored body cell by cell, even where a body keeps the names of the
  // body it extends (the names are the same either way).
  static void SetFullNaming(bool iFull);
  // Test hook: true asks the objects of a report one by one for every cell however many there are
  // (the names are the same as through their index).
  static void SetObjectScan(bool iScan);
};

#endif
