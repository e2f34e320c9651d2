/*
 * Gives a component class one shared instance, registered either by the first copy to wake or by
 * the first call that asks for it. Registration also keeps the instance's object across scene
 * changes. The engine callbacks are final and filter out duplicates, so subclasses put their work
 * into the Singleton hooks instead. The instance and the three progress flags are static, separate
 * for each `T`, and no flag is ever set back to false.
 */
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/utils/TypeName.h"

namespace Drune {
using namespace Engine;

/// The base of a component class `T` that has one instance, which outlives scenes. A later copy removes itself.
template <class T>
class SceneSingleton : public Component {
public:
    bool PrintTrace = false;

    /// Found in the scenes or made on first use; null once the instance has been destroyed.
    static Ref<T> Instance() {
        // The destroyed flag keeps a late call, as during shutdown, from making a new instance. A
        // copy found in a scene is registered here even if it has not woken yet, so any other copy
        // that wakes first counts as the duplicate.
        if (!_instance && !_isDestroyed) {
            T* found = Scenes::Find<T>();
            Register(found ? *found : Create());
        }
        return _instance;
    }

    // Without `forceCreate` this only looks and creates nothing.
    static bool IsAlive(bool forceCreate = false) {
        if (!_instance && forceCreate && !_isDestroyed)
            Register(Create());
        return bool(_instance);
    }

    static bool IsAwakened() { return _isAwakened; }
    static bool IsStarted() { return _isStarted; }
    static bool IsDestroyed() { return _isDestroyed; }

protected:
    // The first two run once for the class, whatever becomes of its instances.
    virtual void SingletonAwakened() {}
    virtual void SingletonStarted() {}
    virtual void SingletonDestroyed() {}
    // Removes only the component and leaves its object in place. Override it to treat duplicates
    // differently.
    virtual void NotifyInstanceRepeated() { DestroyComponent(this); }

    void PrintLog(std::string_view format, const auto&... values) const { Print(LogLevel::Info, format, values...); }
    void PrintWarn(std::string_view format, const auto&... values) const {
        Print(LogLevel::Warning, format, values...);
    }
    void PrintError(std::string_view format, const auto&... values) const { Print(LogLevel::Error, format, values...); }

private:
    // The name carries the type, so an instance made on demand can be told apart from one placed
    // in a scene.
    static T& Create() { return Scenes::Root().AddChild("__" + TypeName(typeid(T)) + " (Singleton)").Add<T>(); }

    static void Register(T& instance) {
        _instance = instance;
        Scenes::KeepAcrossScenes(instance.Object());
    }

    bool IsInstance() const { return _instance.Get() == this; }

    void OnWake() final {
        // The first copy to wake claims the place, which is why this comes before the test for a
        // duplicate. The cast requires `T` to derive from SceneSingleton<T>.
        if (!_instance)
            Register(static_cast<T&>(*this));
        if (!IsInstance()) {
            // Printed only if PrintTrace is set on the duplicate itself.
            PrintWarn("Found a duplicated instance of the singleton {0} on {1}", TypeName(typeid(T)), Object().Name());
            NotifyInstanceRepeated();
        } else if (!_isAwakened) {
            TraceStep("Woke");
            SingletonAwakened();
            // Set after the hook, so IsAwakened still gives false inside SingletonAwakened.
            // OnStart treats its flag the same way.
            _isAwakened = true;
        }
    }

    void OnStart() final {
        if (_isStarted || !IsInstance())
            return;
        TraceStep("Started");
        SingletonStarted();
        _isStarted = true;
    }

    void OnDestroy() final {
        // A duplicate that removes itself also arrives here and must not mark the class as
        // destroyed.
        if (!IsInstance())
            return;
        // Set before the hook, so code called from SingletonDestroyed already sees IsDestroyed as
        // true.
        _isDestroyed = true;
        TraceStep("Destroyed");
        SingletonDestroyed();
    }

    void TraceStep(std::string_view step) const {
        PrintLog("{0} the singleton {1} on {2}", step, TypeName(typeid(T)), Object().Name());
    }

    void Print(LogLevel level, std::string_view format, const auto&... values) const {
        // The message is formatted first and then passed as a value, so braces in its text are not
        // read as placeholders. The type name is that of the actual object, which may be a
        // subclass of `T`.
        if (PrintTrace)
            Log::Write(level, Format("<b>[{0}][{1}] {2} </b>", Time::FrameCount(), ToUpper(TypeName(typeid(*this))),
                                     Format(format, values...)));
    }

    static inline Ref<T> _instance;
    static inline bool _isAwakened = false;
    static inline bool _isStarted = false;
    static inline bool _isDestroyed = false;
};

} // namespace Drune
