#ifndef ZOVRoxJournal_h
#define ZOVRoxJournal_h
// Journals of topological operations: which cells of a result come from which cells of the inputs.
//
// A journal list holds entries in order: items, and journal lists inserted into it (which it owns).
// An item has a type, its first objects (the old cells, or the construction objects of a creation), its
// last objects (the new cells) and an optional information record with a number:
//   21 creation      last objects created from the first objects (GetConstructedObject: the first of them)
//   23 modification  one old cell replaced by one new cell
//   24 subdivision   one old cell replaced by several new cells
//   26 deletion      old cells that no longer exist (no last objects)
// A cell of a result that no item names and that carries the tag of an input cell is that cell
// unchanged. Items hold one reference on every object they name. Lists and items are made with new;
// a list deletes its entries.
#include <functional>
#include <memory>
#include <vector>
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

class ZOVSoftwareConfiguration;
class ZOVRoxJournalItem;
class ZOVRoxJournalList;

enum ZOVRoxJournalType {
  ZOVRoxCreation = 21,
  ZOVRoxModification = 23,
  ZOVRoxSubdivision = 24,
  ZOVRoxDeletion = 26
};

// Information numbers that the operators give to their creation items.
enum ZOVRoxJournalInfoNumber {
  ZOVRoxInfoNone = 0,
  ZOVRoxInfoStart = 1,    // start cap of an extrusion (its bottom), and what lies on it
  ZOVRoxInfoEnd = 2,      // end cap (top)
  ZOVRoxInfoLateral = 3,  // lateral cells swept by the profile's edges and vertices
  ZOVRoxInfoSection = 4,  // section edges and vertices of a boolean (intersections of input faces)
  ZOVRoxInfoFace = 5,     // faces built on closed wires, from their edges
  ZOVRoxInfoCopy = 6      // cells of a duplicate, from the cells they copy
};

class ZOV_EXPORT ZOVRoxJournalInfo {
 public:
  explicit ZOVRoxJournalInfo(int iNumber = 0, const char* iName = nullptr) : _number(iNumber), _name(iName ? iName : "") {}
  virtual ~ZOVRoxJournalInfo() = default;
  int GetNumber() const { return _number; }
  void SetNumber(int iNumber) { _number = iNumber; }
  const ZOVUnicodeString& GetName() const { return _name; }
  void SetName(const ZOVUnicodeString& iName) { _name = iName; }
  virtual ZOVRoxJournalInfo* Clone() const { return new ZOVRoxJournalInfo(*this); }

 private:
  int _number;
  ZOVUnicodeString _name;
};

class ZOV_EXPORT ZOVRoxJournal {
 public:
  virtual ~ZOVRoxJournal() = default;
  virtual ZOVRoxJournalItem* CastToReportItem() { return nullptr; }
  virtual ZOVRoxJournalList* CastToReportList() { return nullptr; }
  // Inactive entries are kept but skipped by the queries (FindFirsts, FindLasts, GetItems).
  void SetActiveMode(int iActive) { _active = iActive != 0; }
  int GetActiveMode() const { return _active ? 1 : 0; }
  ZOVRoxJournalList* GetParent() const { return _parent; }

 protected:
  friend class ZOVRoxJournalList;
  ZOVRoxJournalList* _parent = nullptr;
  bool _active = true;
};

class ZOV_EXPORT ZOVRoxJournalItem : public ZOVRoxJournal {
 public:
  // Takes the information record; adds a reference on every object.
  ZOVRoxJournalItem(int iType, const ZOVListPtrZOVGeometry& iFirsts, const ZOVListPtrZOVGeometry& iLasts,
                    ZOVRoxJournalInfo* iInfo = nullptr);
  ~ZOVRoxJournalItem() override;
  ZOVRoxJournalItem* CastToReportItem() override { return this; }

  int GetType() const { return _type; }
  void ChangeType(int iType) { _type = iType; }
  // Old objects (construction objects of a creation) and new objects; never null.
  const ZOVListPtrZOVGeometry* GetFirstObjs() const { return &_firsts; }
  const ZOVListPtrZOVGeometry* GetLastObjs() const { return &_lasts; }
  // The first new object (the created cell of a creation); null when there is none.
  ZOVGeometry* GetConstructedObject() const { return _lasts.Size() ? _lasts[1] : nullptr; }
  ZOVRoxJournalInfo* GetAssociatedInfo() const { return _info; }
  // Takes the information record; the former one is deleted.
  void SetAssociatedInfo(ZOVRoxJournalInfo* iInfo) {
    if (iInfo == _info) return;
    delete _info;
    _info = iInfo;
  }
  // Drops the construction (first) objects.
  void ForgetConstructionObjects();
  // The first object at the position (from 1) replaced by another (a reference added, the former
  // one's released); nothing out of range or for null.
  void ReplaceFirstObj(int iPosition, ZOVGeometry* iObject);
  ZOVRoxJournalItem* Duplicate() const;

 private:
  int _type;
  ZOVListPtrZOVGeometry _firsts, _lasts;
  ZOVRoxJournalInfo* _info;
};

typedef ZOVListPtr<ZOVRoxJournalItem> ZOVListPtrZOVRoxJournalItem;
typedef ZOVListPtr<ZOVRoxJournalInfo> ZOVListPtrZOVRoxJournalInfo;

class ZOV_EXPORT ZOVRoxJournalList : public ZOVRoxJournal {
 public:
  // Holds one reference on the configuration. With a parent, the new list is appended to the parent,
  // which owns it.
  explicit ZOVRoxJournalList(ZOVSoftwareConfiguration* iConfiguration = nullptr, ZOVRoxJournalList* iParent = nullptr);
  ~ZOVRoxJournalList() override;
  ZOVRoxJournalList(const ZOVRoxJournalList&) = delete;
  ZOVRoxJournalList& operator=(const ZOVRoxJournalList&) = delete;
  ZOVRoxJournalList* CastToReportList() override { return this; }

  ZOVSoftwareConfiguration* GetConfiguration() const { return _config; }

  // Appends an item; the list owns it and the information record.
  ZOVRoxJournalItem* Report(int iType, const ZOVListPtrZOVGeometry& iFirsts, const ZOVListPtrZOVGeometry& iLasts,
                            ZOVRoxJournalInfo* iInfo = nullptr);
  ZOVRoxJournalItem* ReportCreation(const ZOVListPtrZOVGeometry& iConstruction, ZOVGeometry* iConstructed,
                                    ZOVRoxJournalInfo* iInfo = nullptr);
  ZOVRoxJournalItem* ReportModification(ZOVGeometry* iOld, const ZOVListPtrZOVGeometry& iNew,
                                        ZOVRoxJournalInfo* iInfo = nullptr);
  ZOVRoxJournalItem* ReportDeletion(ZOVGeometry* iOld);

  // Entries in order: the one after iCurrent, the first for null; null after the last.
  ZOVRoxJournal* Next(ZOVRoxJournal* iCurrent = nullptr) const;
  int GetNbEntries() const {
    Settle();
    return (int)_entries.size();
  }
  // Lifts the items of inserted lists into this list at their place (recursively) and deletes the
  // emptied lists.
  void Tass();
  // Appends a list as an entry and takes it over (detached from a former parent). Ignores null,
  // this list and its ancestors.
  void InsertJournal(ZOVRoxJournalList* iChild);
  // Moves every entry into iTarget (appended); this list is left empty.
  void Transfer(ZOVRoxJournalList* iTarget, int iFlag = 1);
  // A deep copy (same configuration, its own items), appended to iParent when given.
  ZOVRoxJournal* Duplicate(ZOVRoxJournalList* iParent = nullptr, int iFlag = 1) const;
  // A detached deep copy of a list; null for null.
  static ZOVRoxJournalList* CopyOf(const ZOVRoxJournalList* iJournal) {
    return iJournal ? static_cast<ZOVRoxJournalList*>(iJournal->Duplicate()) : nullptr;
  }
  void RemoveAll();

  // Active items, inserted lists walked in place.
  void GetItems(ZOVListPtrZOVRoxJournalItem& oItems) const;

  // Items an operator whose result is made on first access writes when it is made: every reader
  // and writer of the list makes it first (iMake runs once). A token that expires with the list.
  void SetPending(std::function<void()> iMake) { _pending = std::move(iMake); }
  void Settle() const;
  std::weak_ptr<int> GetLifeToken() const;
  // A list whose owner names the result it describes when the result is made (a feature's procedural
  // report): only such a list lets a boolean make its result on first access.
  void SetNamedWhenMade(bool iOn) { _namedWhenMade = iOn; }
  bool IsNamedWhenMade() const { return _namedWhenMade; }
  // Objects that the active items give as first objects of iObject (a new object), and as last objects
  // of iObject (an old one); cells match by sub-shape. Appended without duplicates.
  void FindFirsts(const ZOVGeometry* iObject, ZOVListPtrZOVGeometry& oFirsts) const;
  void FindLasts(const ZOVGeometry* iObject, ZOVListPtrZOVGeometry& oLasts) const;

 private:
  ZOVSoftwareConfiguration* _config = nullptr;
  std::vector<ZOVRoxJournal*> _entries;
  // Where the last Next found its entry: walking the list entry by entry stays linear.
  mutable size_t _cursor = 0;
  mutable std::function<void()> _pending;
  mutable std::shared_ptr<int> _life;
  bool _namedWhenMade = false;
  void Detach(ZOVRoxJournal* iEntry);
};

#endif
