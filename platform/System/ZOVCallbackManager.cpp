/*
 * Registers callbacks on a publisher's events and calls the matching ones on a dispatch. A live
 * callback is recorded in three places: its manager's _records, its subscriber's _callbacks and
 * the process-wide handle table. AddCallback fills all three and Erase clears all three, so a
 * record leaves only through Erase, whether the subscriber or the manager starts the removal.
 * Dispatch first collects the matching handles, then looks each one up again just before calling
 * it.
 */
#include "ZOVCallbackManager.h"

#include <algorithm>
#include <map>

namespace {
// Live callbacks by handle, across every manager.
struct HandleTable {
  // Lets a handle be withdrawn without its publisher. Erase drops the entry and the manager's
  // destructor erases its records, so a manager found here still exists.
  std::map<ZOVCallback, ZOVCallbackManager*> managers;
  ZOVCallback last = 0;
};
HandleTable& Handles() {
  static HandleTable* t = new HandleTable;  // outlives the managers destroyed at exit
  return *t;
}

void ForgetHandle(std::vector<ZOVCallback>& ioList, ZOVCallback iHandle) {
  auto it = std::find(ioList.begin(), ioList.end(), iHandle);
  if (it != ioList.end()) ioList.erase(it);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// ZOVEventSubscriber

ZOVEventSubscriber::~ZOVEventSubscriber() { RemoveAllCallbacks(); }

ZOVCallback ZOVEventSubscriber::AddCallback(ZOVEventSubscriber* iSubscriber, ZOVBaseUnknown* iPublisher,
                                            ZOVCallbackEvent iEvent, ZOVCallbackFunction iFunction,
                                            ZOVSubscriberData iData) {
  ZOVCallbackManager* m = ZOVGetCallbackManager(iPublisher);
  return m ? m->AddCallback(iSubscriber, iPublisher, iEvent, std::move(iFunction), iData) : 0;
}

void ZOVEventSubscriber::RemoveCallback(ZOVEventSubscriber* iSubscriber, const void*, ZOVCallback iHandle) {
  ZOVCallbackManager* m = ZOVCallbackManager::FindByHandle(iHandle);
  if (!m) return;
  for (size_t i = 0; i < m->_records.size(); ++i)
    if (m->_records[i].handle == iHandle) {
      if (!iSubscriber || m->_records[i].subscriber == iSubscriber) m->Erase(i);
      return;
    }
}

void ZOVEventSubscriber::RemoveAllCallbacks() {
  while (!_callbacks.empty()) {
    ZOVCallback h = _callbacks.back();
    // A successful removal shrinks _callbacks through Erase. An unchanged size means nothing was
    // removed, and the handle must be dropped here or the loop would not end.
    size_t before = _callbacks.size();
    RemoveCallback(this, nullptr, h);
    if (_callbacks.size() == before) _callbacks.pop_back();  // already gone from its manager
  }
}

// ---------------------------------------------------------------------------------------------
// ZOVCallbackManager

ZOVMetaClass* ZOVCallbackManager::MetaObject() {
  static ZOVMetaClass* m = [] {
    ZOVMetaClass* mc = fct_RetrieveMetaObject("ZOVCallbackManager", ZOVKindImplementation,
                                              ZOVBaseUnknown::MetaObject(), nullptr, "System",
                                              sizeof(ZOVCallbackManager));
    mc->SetConstructor(&ZOVCallbackManager::CreateItself);
    return mc;
  }();
  return m;
}

ZOVMetaClass* ZOVCallbackManager::GetMetaObject() const { return MetaObject(); }
ZOVBaseUnknown* ZOVCallbackManager::CreateItself() { return new ZOVCallbackManager(); }

// Going through Erase also clears the handles from subscribers that outlive this manager.
ZOVCallbackManager::~ZOVCallbackManager() {
  while (!_records.empty()) Erase(_records.size() - 1);
}

ZOVCallback ZOVCallbackManager::AddCallback(ZOVEventSubscriber* iSubscriber, ZOVBaseUnknown* iPublisher,
                                            ZOVCallbackEvent iEvent, ZOVCallbackFunction iFunction,
                                            ZOVSubscriberData iData) {
  if (!iSubscriber || !iFunction) return 0;
  HandleTable& t = Handles();
  ZOVCallback h = ++t.last;
  if (h <= 0) h = t.last = 1;  // after wrap-around; handles still in use are skipped
  while (t.managers.count(h)) h = ++t.last;
  Record r;
  r.handle = h;
  r.subscriber = iSubscriber;
  // Reduced to the base object, so a subscription made through an adapter matches a dispatch sent
  // through another adapter or extension of the same object.
  r.publisher = iPublisher ? iPublisher->GetBaseObject() : nullptr;
  r.event = iEvent ? iEvent : "";
  r.function = std::move(iFunction);
  r.data = iData;
  _records.push_back(std::move(r));
  t.managers[h] = this;
  iSubscriber->_callbacks.push_back(h);
  return h;
}

HRESULT ZOVCallbackManager::RemoveCallback(ZOVCallback iHandle) {
  for (size_t i = 0; i < _records.size(); ++i)
    if (_records[i].handle == iHandle) {
      Erase(i);
      return S_OK;
    }
  return E_FAIL;
}

int ZOVCallbackManager::RemoveCallbacks(ZOVEventSubscriber* iSubscriber) {
  int n = 0;
  // Runs backwards because Erase shifts later records down: removing index 1 of 3 moves record 2
  // to index 1, and that record has already been examined.
  for (size_t i = _records.size(); i-- > 0;)
    if (_records[i].subscriber == iSubscriber) {
      Erase(i);
      ++n;
    }
  return n;
}

void ZOVCallbackManager::Erase(size_t iIndex) {
  if (iIndex >= _records.size()) return;
  // Copied first, since the record holding it is erased last. The subscriber must still exist
  // here, which its destructor ensures by withdrawing its callbacks.
  ZOVCallback h = _records[iIndex].handle;
  ForgetHandle(_records[iIndex].subscriber->_callbacks, h);
  Handles().managers.erase(h);
  _records.erase(_records.begin() + iIndex);
}

ZOVCallbackManager* ZOVCallbackManager::FindByHandle(ZOVCallback iHandle) {
  HandleTable& t = Handles();
  auto it = t.managers.find(iHandle);
  return it == t.managers.end() ? nullptr : it->second;
}

int ZOVCallbackManager::DispatchCallbacks(ZOVNotification* iNotification, ZOVBaseUnknown* iSender) {
  if (!iNotification) return 0;
  int n = Dispatch(iNotification->IsA(), iNotification, iSender, true);
  // Released after the dispatch, because the callbacks receive both the notification and its class
  // name.
  if (iNotification->GetAutoDelete()) iNotification->Release();
  return n;
}

int ZOVCallbackManager::DispatchCallbacks(ZOVCallbackEvent iEvent, ZOVBaseUnknown* iSender,
                                          ZOVNotification* iNotification) {
  if (!iEvent || !*iEvent) return 0;
  return Dispatch(iEvent, iNotification, iSender, false);
}

int ZOVCallbackManager::Dispatch(const char* iEvent, ZOVNotification* iNotification, ZOVBaseUnknown* iSender,
                                 bool iByClass) {
  // Without a sender, the object this manager extends stands in. A manager that belongs to no
  // object has no such default, and the publisher filter below then lets every record through.
  ZOVBaseUnknown* sender = iSender ? iSender : (GetBaseObject() != this ? GetBaseObject() : nullptr);
  const ZOVBaseUnknown* senderBase = sender ? sender->GetBaseObject() : nullptr;
  // Kept alive (and with it its owner) while callbacks run.
  AddRef();
  // Handles, not pointers or indexes, because a callback may add or erase records and so move
  // them. With handles 4, 5 and 6 collected, if the callback of 4 removes 5, the lookup of 5
  // fails, 6 is still called and the result is 2.
  std::vector<ZOVCallback> handles;
  for (const Record& r : _records) {
    bool eventMatches = r.event.empty() || r.event == iEvent ||
                        (iByClass && iNotification->IsAKindOf(r.event.c_str()));
    bool senderMatches = !r.publisher || !senderBase || r.publisher == senderBase;
    if (eventMatches && senderMatches) handles.push_back(r.handle);
  }
  int called = 0;
  for (ZOVCallback h : handles) {
    auto it = std::find_if(_records.begin(), _records.end(), [h](const Record& r) { return r.handle == h; });
    if (it == _records.end()) continue;  // removed by an earlier callback
    ZOVCallbackFunction f = it->function;  // the record may go while the callback runs
    ZOVSubscriberData data = it->data;
    f(iEvent, sender, iNotification, data, h);
    ++called;
  }
  // This may drop the last reference and destroy the manager, so no member is touched afterwards.
  Release();
  return called;
}

ZOVCallbackManager* ZOVGetCallbackManager(ZOVBaseUnknown* iPublisher) {
  if (!iPublisher) return nullptr;
  return dynamic_cast<ZOVCallbackManager*>(iPublisher->GetExtension(ZOVCallbackManager::MetaObject()));
}

ZOVCallbackManager* ZOVFindCallbackManager(ZOVBaseUnknown* iPublisher) {
  if (!iPublisher) return nullptr;
  // This name must stay the same as the one MetaObject registers.
  return dynamic_cast<ZOVCallbackManager*>(iPublisher->FindExtension("ZOVCallbackManager"));
}
