/*
 * Imitates an ad network by turning each request into a job on an answering thread, which later
 * calls the listener. Load marks a pair of format and ad unit as ready when its answer runs; Show
 * takes that mark and hands the ad to the AdSurface service, whose callbacks return through the
 * same queue. One mutex guards the settings and maps that callers and the answering thread share,
 * and it is released before listener or surface code runs. An ad has to be loaded, and that answer
 * delivered, before Show can present it.
 */
#include "platform/desktop/local_ad_network.h"

#include "platform/core/enum_names.h"
#include "platform/core/launch.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

constexpr float REWARD_AFTER_SECONDS = 5;
constexpr double AD_REVENUE = 0.002;

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APP_OPEN";
    }
    return "";
}

const char* TitleOf(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "TEST BANNER";
    case AdFormat::Interstitial: return "TEST AD";
    case AdFormat::Rewarded: return "TEST VIDEO";
    case AdFormat::AppOpen: return "TEST WELCOME AD";
    }
    return "";
}

} // namespace

LocalAdNetwork::LocalAdNetwork(std::string name, std::chrono::milliseconds answerDelay)
    : name(std::move(name)), answers(answerDelay) {}

LocalAdNetwork::~LocalAdNetwork() {
    answers.Stop();
}

void LocalAdNetwork::Post(Job job) {
    answers.Post([this, job = std::move(job)]() mutable {
        // The shared pointer is copied so that the listener lives through the call even if
        // SetListener replaces it meanwhile. The lock must end before the job runs, because the
        // job from Load takes the same non-recursive mutex.
        std::shared_ptr<const Listener> current;
        {
            std::scoped_lock lock(mutex);
            current = listener;
        }
        // Without a listener the whole job is skipped, with any state it would change, so a load
        // answered at that moment does not mark its ad ready.
        if (current) job(*current);
    });
}

AdInfo LocalAdNetwork::InfoOf(AdFormat format, const std::string& adUnitId) const {
    return {.networkName = name,
            .adUnitId = adUnitId,
            .format = FormatName(format),
            .placement = "game",
            .revenue = AD_REVENUE};
}

void LocalAdNetwork::Initialize(const Configuration&, std::function<void(bool)> done) {
    bool fails = false;
    {
        std::scoped_lock lock(mutex);
        fails = failStart;
    }
    // The start is answered on the worker even without a listener.
    answers.Post([done = std::move(done), fails]() mutable {
        // Taking the callback out before calling it leaves `done` empty, so running this same job
        // again does not report the start twice.
        if (done) std::exchange(done, {})(!fails);
    });
}

void LocalAdNetwork::SetListener(std::shared_ptr<const Listener> newListener) {
    std::scoped_lock lock(mutex);
    listener = std::move(newListener);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    // A request the network cannot take at all is refused at once, as the real one throws.
    if (adUnitId.empty()) throw std::invalid_argument(fmt::format("{}: a load names no ad unit", name));
    bool fails = false;
    {
        std::scoped_lock lock(mutex);
        ++loadCounts[format];
        // The outcome is settled when the load is asked for, not when it is answered. After
        // FailLoads(2), three loads of any formats give failure, failure, success, and all three
        // are counted.
        fails = failLoads > 0;
        if (fails) --failLoads;
    }
    const AdInfo info = InfoOf(format, adUnitId);
    Post([this, format, info, fails](const Listener& events) {
        if (fails) {
            if (events.loadFailed) events.loadFailed(format, info.adUnitId, "No fill");
            return;
        }
        {
            std::scoped_lock lock(mutex);
            ready[{format, info.adUnitId}] = true;
        }
        if (events.loaded) events.loaded(format, info);
    });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    std::scoped_lock lock(mutex);
    const auto found = ready.find({format, adUnitId});
    return found != ready.end() && found->second;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
    const AdInfo info = InfoOf(format, adUnitId);
    AdSurface* surface = Services::Find<AdSurface>();
    bool isReady = false;
    bool atTop = false;
    {
        std::scoped_lock lock(mutex);
        // Indexing creates a false entry for a pair that was never loaded, which then counts as
        // not ready. The flag is read before it is cleared, so a second Show of an interstitial
        // without a new load is refused.
        auto& entry = ready[{format, adUnitId}];
        isReady = entry;
        // A banner stays loaded; any other ad is used up by showing it.
        if (format != AdFormat::Banner) entry = false;
        atTop = bannerAtTop[adUnitId];
    }
    if (!isReady || !surface) {
        Post([format, info, isReady](const Listener& events) {
            // "Not ready" wins when the surface is missing too; "No surface" is reported just for
            // an ad that was loaded.
            if (events.displayFailed)
                events.displayFailed(format, info, isReady ? "No surface" : "Not ready");
        });
        return;
    }
    AdSurface::Showing showing;
    showing.title = name + " " + TitleOf(format);
    showing.atTop = atTop;
    showing.kind = format == AdFormat::Banner     ? AdSurface::Kind::Banner
                   : format == AdFormat::Rewarded ? AdSurface::Kind::Rewarded
                                                  : AdSurface::Kind::FullScreen;
    if (format == AdFormat::Rewarded) {
        showing.rewardAfterSeconds = REWARD_AFTER_SECONDS;
        showing.rewarded = [this, info] {
            Post([info](const Listener& events) {
                if (events.rewardReceived) events.rewardReceived("coins", 1);
            });
        };
    }
    // A banner gets no closed callback, so the listener hears `hidden` for the other formats
    // alone.
    if (format != AdFormat::Banner)
        showing.closed = [this, format, info] {
            Post([format, info](const Listener& events) {
                if (events.hidden) events.hidden(format, info);
            });
        };
    surface->Present(std::move(showing));
    // Both events share one job, so the same listener gets them, with `displayed` before
    // `revenuePaid`.
    Post([format, info](const Listener& events) {
        if (events.displayed) events.displayed(format, info);
        if (events.revenuePaid) events.revenuePaid(format, info);
    });
}

void LocalAdNetwork::SetBannerAtTop(const std::string& adUnitId, bool top) {
    std::scoped_lock lock(mutex);
    // The position is read by Show, so a change takes effect at the next Show of this ad unit.
    bannerAtTop[adUnitId] = top;
}

void LocalAdNetwork::HideBanner(const std::string&) {
    if (AdSurface* surface = Services::Find<AdSurface>()) surface->HideBanner();
}

void LocalAdNetwork::DestroyBanner(const std::string& adUnitId) {
    HideBanner(adUnitId);
    std::scoped_lock lock(mutex);
    // After this, Show answers with displayFailed until the banner has been loaded again.
    ready[{AdFormat::Banner, adUnitId}] = false;
}

void LocalAdNetwork::FailLoads(int count) {
    std::scoped_lock lock(mutex);
    failLoads = count;
}

void LocalAdNetwork::FailStart(bool fail) {
    std::scoped_lock lock(mutex);
    failStart = fail;
}

int LocalAdNetwork::LoadCount(AdFormat format) const {
    std::scoped_lock lock(mutex);
    const auto found = loadCounts.find(format);
    return found == loadCounts.end() ? 0 : found->second;
}

} // namespace Platform
