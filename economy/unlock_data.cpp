/*
 * Keeps an unlock flag as a saved bool under the full name of its data node. CreateRecord makes
 * the variable first and then runs SetUpFlag, which needs the node for the key. Unlock is virtual
 * so that derived records can attach a price, while SetUnlocked is the plain write beneath it.
 */
#include "economy/unlock_data.h"

#include "framework/core/data/data_node.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"

UnlockData* UnlockData::Create(const std::string& name, bool defaultUnlock,
                               Loomkit::DataNode* parentNode) {
    return CreateRecord<UnlockData>(name, defaultUnlock, parentNode);
}

void UnlockData::SetUpFlag(bool defaultUnlock) {
    m_DefualtIsUnlock = defaultUnlock;
    m_IsUnlock = LoomkitRuntime::BindableBoolSave::Create(SaveKeyOf(""), defaultUnlock);
}

std::string UnlockData::SaveKeyOf(const std::string& suffix) const {
    return SelfDataNode()->FullName() + suffix;
}

void UnlockData::Unlock() { SetUnlocked(); }

void UnlockData::SetUnlocked() {
    // Writes only on the step from false to true, so a repeated unlock leaves the saved value
    // untouched.
    if (!m_IsUnlock->Value()) m_IsUnlock->Value(true);
}

// The default may be true, so a reset does not always lock.
void UnlockData::Reset() { m_IsUnlock->Value(m_DefualtIsUnlock); }

std::any UnlockData::GetValue() const { return m_IsUnlock; }

std::string UnlockData::ToDataString() const {
    return Loomkit::Utility::Text::Format("{0}", Unlocked());
}

void UnlockData::Clear() {
    m_DefualtIsUnlock = false;
    if (m_IsUnlock) Loomkit::ReferencePool::Release(m_IsUnlock);
    m_IsUnlock = nullptr;
    Loomkit::DataNodeVariable::Clear();
}
