#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// Base of everything the engine owns: a name and an instance id unique for the whole run.
// A live object can be looked up by id; a destroyed one is gone for good, which is what
// ObjectRef relies on to tell a dead pointer from a live one.
class Object {
public:
    virtual ~Object();

    int GetInstanceID() const { return m_InstanceId; }
    virtual const std::string& Name() const { return m_Name; }
    virtual void Name(std::string name) { m_Name = std::move(name); }

    // The live object with this id, or nullptr once it is destroyed.
    static Object* FindById(int instanceId);
    static bool IsAlive(const Object* object, int instanceId) {
        return object != nullptr && FindById(instanceId) == object;
    }
    static std::size_t LiveCount();

    // Destroys at the end of the frame (or after delay seconds of scaled time).
    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);

    // Deep clone of a game object (or of the object of a component, returning the matching
    // component of the clone). References inside the cloned tree point into the clone.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* original);
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false);

protected:
    explicit Object(std::string name = {});
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    static Object* Counterpart(const Object* original, GameObject* clone);

    std::string m_Name;
    int m_InstanceId;
};

}  // namespace engine
