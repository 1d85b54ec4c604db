/*
 * Registers plug-in classes on the runtime bridge, turns their named commands into ad network
 * calls, and turns network events back into calls on the game's callback proxy. Install wires the
 * names once per class; each object made afterwards gets an Instance with its own networks, kept
 * both in the object's state and in the plug-in's list. Commands find the instance through the
 * object's state, while network listeners hold it only weakly. The layout supplies the method
 * names and decides which events reach the game.
 */
#include "engine/platform/native_ad_plugin.h"

#include "engine/core/log.h"
#include "engine/platform/ad_networks.h"
#include "engine/platform/native_proxy.h"
#include "engine/platform/runtime_bridge.h"

namespace engine {

namespace {

// Builds the callback names from the prefix, so "Full" gives "onFullLoaded" and "onFullDismissed".
// The names are matched as text by the proxy, so their exact spelling matters, "Impresstion"
// included. onClicked stays empty, and onReward too unless the format is rewarded; Instance::Call
// skips empty names.
NativeAdPluginFormat FullScreen(const std::string& prefix, AdFormat format) {
    NativeAdPluginFormat f;
    f.prefix = prefix;
    f.format = format;
    f.onLoaded = "on" + prefix + "Loaded";
    f.onLoadFail = "on" + prefix + "LoadFail";
    f.onShowed = "on" + prefix + "Showed";
    f.onFailedToShow = "on" + prefix + "FailedToShow";
    f.onClosed = "on" + prefix + "Dismissed";
    f.onImpression = "on" + prefix + "Impresstion";
    f.onPaid = "on" + prefix + "PaidEvent";
    if (format == AdFormat::Rewarded) f.onReward = "on" + prefix + "Reward";
    return f;
}

// On-screen formats use other words than full-screen ones for the same events: shown is "Open" and
// closed is "Close". They have a click callback but leave onFailedToShow and onReward empty.
NativeAdPluginFormat OnScreen(const std::string& prefix, AdFormat format, bool collapsible) {
    NativeAdPluginFormat f;
    f.prefix = prefix;
    f.format = format;
    f.collapsible = collapsible;
    f.onLoaded = "on" + prefix + "Loaded";
    f.onLoadFail = "on" + prefix + "LoadFail";
    f.onShowed = "on" + prefix + "Open";
    f.onClosed = "on" + prefix + "Close";
    f.onClicked = "on" + prefix + "Click";
    f.onImpression = "on" + prefix + "Impression";
    f.onPaid = "on" + prefix + "PaidEvent";
    return f;
}

// A missing argument reads as null, so the readers of NativeValue give their fallback. The static
// value keeps the returned reference valid after the call.
const NativeValue& Arg(const NativeCall& call, size_t index) {
    static const NativeValue none;
    return index < call.args.size() ? call.args[index] : none;
}

}  // namespace

NativeAdPluginLayout NativeAdPluginLayout::InHouse() {
    NativeAdPluginLayout layout;
    // Banner and BannerCl share one AdFormat and are told apart by the collapsible flag, which
    // sends them to different networks. BannerRect can use the plain network because its format
    // differs.
    layout.formats = {FullScreen("Full", AdFormat::Interstitial), FullScreen("Gift", AdFormat::Rewarded),
                      OnScreen("Banner", AdFormat::Banner, false), OnScreen("BannerCl", AdFormat::Banner, true),
                      OnScreen("BannerRect", AdFormat::Rectangle, false)};
    return layout;
}

NativeAdPluginLayout NativeAdPluginLayout::NativeOnly() {
    NativeAdPluginFormat f;
    f.prefix = "Native";
    f.format = AdFormat::Native;
    f.onLoaded = "onNativeLoaded";
    f.onLoadFail = "onNativeLoadFail";
    NativeAdPluginLayout layout;
    layout.formats = {f};
    return layout;
}

// One object of a plug-in class: its callback proxy and its networks (the collapsible banner
// has a network of its own, so it does not share the plain banner's slot).
struct NativeAdPlugins::Instance {
    std::shared_ptr<NativeProxy> callback;
    AdNetwork* network = nullptr;
    AdNetwork* collapsibleNetwork = nullptr;
    std::map<std::string, bool> showWhenLoaded;  // by prefix: a banner shown before it loaded
    // The position last asked for, by prefix, kept so that a banner still loading appears there
    // when it arrives.
    std::map<std::string, BannerPlacement> placement;

    AdNetwork& NetworkFor(const NativeAdPluginFormat& f) { return f.collapsible ? *collapsibleNetwork : *network; }
    // Does nothing for an event the layout leaves unnamed or when the object was made without a
    // proxy, so listeners need not check either.
    void Call(const std::string& method, NativeArgs args = {}) {
        if (!method.empty() && callback) callback->Invoke(method, args);
    }
};

NativeAdPlugins::NativeAdPlugins(World& world) : world_(world) {}

NativeAdPlugins::~NativeAdPlugins() = default;

void NativeAdPlugins::Install(const std::string& className, const std::string& networkName,
                              NativeAdPluginLayout layout) {
    // Installing a class again reuses its entry: the network name and layout are replaced, the
    // instances stay. The construct handler keeps a reference to the entry, which holds because
    // std::map does not move its elements when others are added.
    Plugin& plugin = plugins_[className];
    plugin.networkName = networkName;
    plugin.layout = std::move(layout);
    RuntimeBridge& bridge = world_.Module<RuntimeBridge>();
    bridge.OnConstruct(className, [this, &plugin](const NativeCall& c) {
        Construct(plugin, *c.self, c.args);
        return NativeValue{};
    });
    auto instanceOf = [](const NativeCall& c) {
        // Construct must have stored the instance under this key; at throws if it is absent, and
        // any_cast needs exactly this shared_ptr type.
        return std::any_cast<std::shared_ptr<Instance>>(c.self->state.at("plugin"));
    };
    auto none = [](const NativeCall&) { return NativeValue{}; };
    bridge.OnMethod(className, "Initialize", none);
    bridge.OnMethod(className, "setTestDevices", none);
    for (const NativeAdPluginFormat& f : plugin.layout.formats) {
        const std::string& p = f.prefix;
        // The format is captured by value, since the handler runs long after the loop and the
        // layout may be replaced by a later Install.
        bridge.OnMethod(className, "load" + p, [instanceOf, f](const NativeCall& c) {
            auto instance = instanceOf(c);
            instance->NetworkFor(f).Load(f.format, NativeText(Arg(c, 0)));
            return NativeValue{};
        });
        if (IsFullScreen(f.format)) {
            bridge.OnMethod(className, "show" + p, [instanceOf, f](const NativeCall& c) {
                return NativeValue{instanceOf(c)->NetworkFor(f).Show(f.format)};
            });
            bridge.OnMethod(className, "clearCurr" + p, [instanceOf, f](const NativeCall& c) {
                instanceOf(c)->NetworkFor(f).Destroy(f.format);
                return NativeValue{};
            });
            // Full-screen formats stop here, so they have no hide or destroy command.
            continue;
        }
        // showBanner(adsId, pos, ...): shows the loaded banner, or loads one and shows it then.
        bridge.OnMethod(className, "show" + p, [instanceOf, f](const NativeCall& c) {
            auto instance = instanceOf(c);
            AdNetwork& network = instance->NetworkFor(f);
            BannerPlacement placement{static_cast<int32_t>(NativeInteger(Arg(c, 1))), f.collapsible};
            // Stored before the show attempt, because the load listener reads it if the banner is
            // not ready. For showBanner("a", 1) with nothing loaded, ShowBanner returns false, the
            // flag is set, "a" starts loading, and onLoaded then shows it at position 1.
            instance->placement[f.prefix] = placement;
            if (network.ShowBanner(f.format, placement)) return NativeValue{};
            std::string unit = NativeText(Arg(c, 0));
            instance->showWhenLoaded[f.prefix] = true;
            // A load already under way is not repeated; its onLoaded will find the flag and show
            // the banner.
            if (!unit.empty() && !network.IsLoading(f.format)) network.Load(f.format, unit);
            return NativeValue{};
        });
        bridge.OnMethod(className, "hide" + p, [instanceOf, f](const NativeCall& c) {
            auto instance = instanceOf(c);
            // Withdraws a pending show, otherwise a load still running would bring the banner up
            // after the game hid it.
            instance->showWhenLoaded[f.prefix] = false;
            instance->NetworkFor(f).Hide(f.format);
            return NativeValue{};
        });
        bridge.OnMethod(className, "destroy" + p, [instanceOf, f](const NativeCall& c) {
            auto instance = instanceOf(c);
            instance->showWhenLoaded[f.prefix] = false;
            instance->NetworkFor(f).Destroy(f.format);
            return NativeValue{};
        });
    }
}

// Counts from 1, so with two objects made 1 and 2 are found while 0 and 3 give null. The result is
// the plain network, not the collapsible one.
AdNetwork* NativeAdPlugins::NetworkOf(const std::string& className, int instance) {
    auto it = plugins_.find(className);
    if (it == plugins_.end() || instance < 1 || instance > static_cast<int>(it->second.instances.size()))
        return nullptr;
    return it->second.instances[static_cast<size_t>(instance - 1)]->network;
}

NativeAdPlugins& NativeAdPlugins::Current() {
    return World::Current().Module<NativeAdPlugins>();
}

void NativeAdPlugins::Construct(Plugin& plugin, NativeObject& self, const NativeArgs& args) {
    auto instance = std::make_shared<Instance>();
    // The proxy is the second argument. When it is absent or of another type the object is still
    // made and takes commands, but its events reach nobody.
    if (args.size() > 1) {
        if (auto proxy = std::get_if<std::shared_ptr<NativeProxy>>(&args[1])) instance->callback = *proxy;
    }
    if (!instance->callback) Log::Warningf("roraz: ad plug-in {} made without a callback", self.className);
    AdNetworks& networks = world_.Module<AdNetworks>();
    // The count is read before this instance is added, so the first object gets "<network>#1" and
    // "<network>#1-collapsible", matching the numbering of NetworkOf.
    const std::string name = plugin.networkName + "#" + std::to_string(plugin.instances.size() + 1);
    AdNetwork& base = networks.Get(plugin.networkName);
    instance->network = &networks.Get(name);
    instance->network->CopyScriptsFrom(base);
    instance->collapsibleNetwork = &networks.Get(name + "-collapsible");
    instance->collapsibleNetwork->CopyScriptsFrom(base);
    for (const NativeAdPluginFormat& f : plugin.layout.formats) Listen(instance, f);
    plugin.instances.push_back(instance);
    self.state["plugin"] = instance;
}

void NativeAdPlugins::Listen(const std::shared_ptr<Instance>& instance, const NativeAdPluginFormat& f) {
    // The networks come from the AdNetworks module and keep these listeners; a strong pointer here
    // would keep the instance alive as long as its network holds them.
    std::weak_ptr<Instance> weak = instance;
    AdListener listener;
    listener.onLoaded = [weak, f](const std::string&) {
        auto i = weak.lock();
        if (!i) return;
        i->Call(f.onLoaded);
        // The flag is read after the game's callback, so a hide command issued inside that
        // callback still prevents the show. It is cleared before showing, so one request gives one
        // show and a later reload does not bring the banner up by itself.
        if (!IsFullScreen(f.format) && i->showWhenLoaded[f.prefix]) {
            i->showWhenLoaded[f.prefix] = false;
            i->NetworkFor(f).ShowBanner(f.format, i->placement[f.prefix]);
        }
    };
    listener.onFailedToLoad = [weak, f](const std::string&, int32_t code, const std::string& message) {
        if (auto i = weak.lock()) i->Call(f.onLoadFail, {std::to_string(code) + ": " + message});
    };
    // One network event becomes two callbacks, shown first and then the impression.
    listener.onShown = [weak, f](const std::string&) {
        if (auto i = weak.lock()) {
            i->Call(f.onShowed);
            i->Call(f.onImpression);
        }
    };
    listener.onFailedToShow = [weak, f](const std::string&, int32_t code, const std::string& message) {
        if (auto i = weak.lock()) i->Call(f.onFailedToShow, {std::to_string(code) + ": " + message});
    };
    listener.onClicked = [weak, f](const std::string&) {
        if (auto i = weak.lock()) i->Call(f.onClicked);
    };
    listener.onClosed = [weak, f](const std::string&) {
        if (auto i = weak.lock()) i->Call(f.onClosed);
    };
    // The reward's details are not passed on; the game only learns that it was earned.
    listener.onRewardEarned = [weak, f](const std::string&, const std::string&, int32_t) {
        if (auto i = weak.lock()) i->Call(f.onReward);
    };
    listener.onPaid = [weak, f](const AdValue& v) {
        if (auto i = weak.lock()) i->Call(f.onPaid, {v.precision, v.currencyCode, v.valueMicros});
    };
    instance->NetworkFor(f).SetListener(f.format, std::move(listener));
}

}  // namespace engine
