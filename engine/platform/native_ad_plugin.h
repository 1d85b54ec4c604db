#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/ad_types.h"
#include "engine/platform/native_value.h"

namespace engine {

class AdNetwork;
class NativeProxy;

// How one ad format of a native ad plug-in is spelled: its command names ("load" + prefix ...)
// and the callback methods it calls on the plug-in's callback interface (empty: never called).
struct NativeAdPluginFormat {
    std::string prefix;  // "Full", "Gift", "Banner", "BannerCl", "BannerRect"
    AdFormat format = AdFormat::Interstitial;
    bool collapsible = false;  // its own slot beside the plain banner
    std::string onLoaded, onLoadFail, onShowed, onFailedToShow, onClosed, onClicked, onImpression, onReward, onPaid;
};

// The command and callback names of a native ad plug-in.
struct NativeAdPluginLayout {
    std::vector<NativeAdPluginFormat> formats;

    // The in-house plug-in's spelling: full-screen "Full" and "Gift" (loadFull, showFull,
    // clearCurrFull; onFullLoaded, onFullLoadFail, onFullFailedToShow, onFullShowed,
    // onFullDismissed, onFullImpresstion, onFullPaidEvent, onGiftReward) and banners
    // "Banner", "BannerCl", "BannerRect" (load/show/hide/destroy; onBannerLoaded,
    // onBannerLoadFail, onBannerOpen, onBannerClose, onBannerClick, onBannerImpression,
    // onBannerPaidEvent).
    static NativeAdPluginLayout InHouse();
    // A native-ad plug-in: showNative(id, x, y, w, h) loads and shows, hideNative hides; it
    // calls back only onNativeLoaded and onNativeLoadFail(err).
    static NativeAdPluginLayout NativeOnly();
};

// Stand-ins of native ad plug-in classes on the runtime bridge, each driven by a stand-in ad
// network: an object of the class is made with (activity, callback proxy); its commands become
// network calls and the network's callbacks become calls of the proxy's methods, with the
// plug-in's argument types (text errors; paid events as int precision, text currency, long
// micros). Every object is an independent instance with its own network named
// "<network>#<n>", scripted like "<network>". Callbacks run on the main thread at the start
// of a frame.
class NativeAdPlugins : public WorldModule {
public:
    explicit NativeAdPlugins(World& world);
    ~NativeAdPlugins() override;

    // Registers a plug-in class backed by the named network.
    void Install(const std::string& className, const std::string& networkName,
                 NativeAdPluginLayout layout = NativeAdPluginLayout::InHouse());
    // The network behind the n-th object (from 1) made of a class; null when none.
    AdNetwork* NetworkOf(const std::string& className, int instance = 1);

    static NativeAdPlugins& Current();

private:
    struct Instance;
    struct Plugin {
        std::string networkName;
        NativeAdPluginLayout layout;
        std::vector<std::shared_ptr<Instance>> instances;
    };

    void Construct(Plugin& plugin, NativeObject& self, const NativeArgs& args);
    static void Listen(const std::shared_ptr<Instance>& instance, const NativeAdPluginFormat& format);

    World& world_;
    std::map<std::string, Plugin> plugins_;
};

}  // namespace engine
