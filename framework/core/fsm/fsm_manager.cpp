/*
 * Keeps the live machines in two structures that must change together: a list in creation order
 * for stepping, and an index by owner type and name for lookup. AddFsm enters a machine in both,
 * and Destroy removes it from both before shutting it down. Serials tell a machine from a later
 * use of the same object.
 */
#include "framework/core/fsm/fsm_manager.h"

namespace Loomkit {

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_TempFsms.clear();
    if (m_Fsms.empty()) { return; }
    // The loop below runs over this copy, so a state may create or destroy machines without
    // invalidating the iteration.
    for (FsmBase* fsm : m_Fsms) { m_TempFsms.emplace_back(fsm, fsm->Serial()); }
    for (const auto& [fsm, serial] : m_TempFsms) {
        // An object destroyed and reused earlier in this step looks alive again, but its serial
        // differs: copied with 3 and now at 7, it is skipped.
        if (fsm->IsDestroyed() || fsm->Serial() != serial) { continue; }
        fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    // The containers are emptied first, so code run by a machine's shutdown finds none of the old
    // machines here.
    std::vector<FsmBase*> machines = std::move(m_Fsms);
    m_Fsms.clear();
    m_Index.clear();
    m_SpareIndex.clear();
    for (FsmBase* fsm : machines) { fsm->Shutdown(); }
    m_TempFsms.clear();
}

bool FsmManager::HasFsm(const Type* ownerType, std::string_view name) const {
    return m_Index.find(TypeNamePair(ownerType, name)) != m_Index.end();
}

FsmBase* FsmManager::GetFsm(const Type* ownerType, std::string_view name) const {
    const auto found = m_Index.find(TypeNamePair(ownerType, name));
    return found == m_Index.end() ? nullptr : found->second;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    return std::vector<FsmBase*>(m_Fsms.begin(), m_Fsms.end());
}

void FsmManager::GetAllFsms(std::vector<FsmBase*>& results) const {
    results.assign(m_Fsms.begin(), m_Fsms.end());
}

bool FsmManager::DestroyFsm(const Type* ownerType, std::string_view name) {
    const auto found = m_Index.find(TypeNamePair(ownerType, name));
    if (found == m_Index.end()) { return false; }
    Destroy(found);
    return true;
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
    if (fsm == nullptr) { throw LoomkitException("FSM is invalid."); }
    return DestroyFsm(fsm, fsm->Serial());
}

bool FsmManager::DestroyFsm(FsmBase* fsm, std::uint64_t serial) {
    if (fsm == nullptr) { throw LoomkitException("FSM is invalid."); }
    if (fsm->IsDestroyed() || fsm->Serial() != serial) { return false; }
    const auto found = m_Index.find(TypeNamePair(fsm->OwnerType(), fsm->Name()));
    // A machine that was not added here, or whose key now leads to another, is left alone.
    if (found == m_Index.end() || found->second != fsm) { return false; }
    Destroy(found);
    return true;
}

void FsmManager::Destroy(Index::iterator found) {
    FsmBase* fsm = found->second;
    // Erasing shifts later machines down, which keeps creation order. The key is also freed before
    // Shutdown, so code run there can create a machine under it.
    m_Fsms.erase(std::find(m_Fsms.begin(), m_Fsms.end(), fsm));
    m_SpareIndex.push_back(m_Index.extract(found));
    fsm->Shutdown();
}

void FsmManager::CheckNotExisting(const Type* ownerType, std::string_view name) const {
    const TypeNamePair key(ownerType, name);
    if (m_Index.find(key) != m_Index.end()) {
        throw LoomkitException("Already exist FSM '" + key.ToString() + "'.");
    }
}

// CheckNotExisting must have passed for this key: with a duplicate, the index would keep the older
// machine while m_Fsms held both.
void FsmManager::AddFsm(FsmBase* fsm) {
    fsm->Serial(m_NextSerial++);
    m_Fsms.push_back(fsm);
    TypeNamePair key(fsm->OwnerType(), fsm->Name());
    if (m_SpareIndex.empty()) {
        m_Index.emplace(std::move(key), fsm);
        return;
    }
    // Characters come and go: the entry of a destroyed machine serves the next one.
    auto node = std::move(m_SpareIndex.back());
    m_SpareIndex.pop_back();
    // A node's key can be changed only while the node is outside the map.
    node.key() = std::move(key);
    node.mapped() = fsm;
    m_Index.insert(std::move(node));
}

}  // namespace Loomkit
