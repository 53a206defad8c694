#pragma once

#include <optional>

#include "libs/analytics/event_parameters.h"

namespace Brantel::Analytics {

/// A null text is written as null.
inline ParameterValue TextValue(const std::optional<std::string>& text) {
    if (!text) return std::monostate{};
    return *text;
}

// One setter, and for generated classes one getter, per parameter; the key is fixed and the kind kept.
#define BRANTEL_TEXT_PARAMETER(Name, key)                     \
    void Set##Name(const std::optional<std::string>& value) { \
        SetParameter(key, TextValue(value));                  \
    }                                                         \
    std::string Name() const {                                \
        return Get<std::string>(key);                         \
    }
#define BRANTEL_PARAMETER(Name, key, Type)                   \
    void Set##Name(Type value) {                             \
        SetParameter(key, ParameterValue(std::move(value))); \
    }                                                        \
    Type Name() const {                                      \
        return Get<Type>(key);                               \
    }
#define BRANTEL_INT_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, int32_t)
#define BRANTEL_LONG_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, int64_t)
#define BRANTEL_BOOL_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, bool)
#define BRANTEL_FLOAT_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, float)
#define BRANTEL_MAP_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, std::shared_ptr<IntMap>)
#define BRANTEL_LIST_PARAMETER(Name, key) BRANTEL_PARAMETER(Name, key, std::shared_ptr<TextList>)

/// The installation and the session; every record carries it.
class CoreParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Platform, "platform")
    BRANTEL_TEXT_PARAMETER(ApplicationID, "app_id")
    BRANTEL_TEXT_PARAMETER(ApplicationVersion, "app_version")
    BRANTEL_TEXT_PARAMETER(UserID, "user_id")
    BRANTEL_TEXT_PARAMETER(VendorID, "vendor_id")
    BRANTEL_INT_PARAMETER(SampleValue, "sample_val")
    BRANTEL_TEXT_PARAMETER(InstallSource, "install_source")
};

/// What the game adds to every record.
class CommonParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(GameDataVersion, "game_data_version")
};

/// The device, for the records that carry it.
class DeviceParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Category, "category")
    BRANTEL_TEXT_PARAMETER(ModelName, "model")
    BRANTEL_TEXT_PARAMETER(OSName, "os")
    BRANTEL_TEXT_PARAMETER(Locale, "locale")
    BRANTEL_INT_PARAMETER(DeviceGMTOffset, "tz_offset_sec")
};

/// The custom block of "device_info".
class DeviceInfoParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CPU, "cpu")
    BRANTEL_INT_PARAMETER(CpuThreads, "cpu_threads")
    BRANTEL_INT_PARAMETER(CpuFrequency, "cpu_frequency")
    BRANTEL_TEXT_PARAMETER(Gpu, "gpu")
    BRANTEL_INT_PARAMETER(GpuRam, "gpu_ram")
    BRANTEL_INT_PARAMETER(GpuShaderLevel, "gpu_shader_level")
    BRANTEL_TEXT_PARAMETER(GpuAPI, "gpu_api")
    BRANTEL_INT_PARAMETER(GpuMaxTextureSize, "gpu_max_texture_size")
    BRANTEL_INT_PARAMETER(ScreenHeight, "screen_height")
    BRANTEL_INT_PARAMETER(ScreenWidth, "screen_width")
    BRANTEL_INT_PARAMETER(ScreenPpi, "screen_ppi")
    BRANTEL_INT_PARAMETER(SystemMemory, "system_memory")
    BRANTEL_TEXT_PARAMETER(Chipset, "chipset")
};

class AdClickedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Screen, "screen")
    BRANTEL_BOOL_PARAMETER(Available, "available")
};

class AdErrorParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(ErrorType, "error_type")
    BRANTEL_INT_PARAMETER(ErrorCode, "error_code")
};

class AdImpressionParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Ab, "ab")
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(AuctionId, "auction_id")
    BRANTEL_INT_PARAMETER(ConversionValue, "conversion_value")
    BRANTEL_TEXT_PARAMETER(Country, "country")
    BRANTEL_FLOAT_PARAMETER(LifetimeRevenue, "lifetime_revenue")
    BRANTEL_INT_PARAMETER(LoadingMS, "loading_ms")
    BRANTEL_FLOAT_PARAMETER(Revenue, "revenue")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(AdNetwork, "ad_network")
    BRANTEL_TEXT_PARAMETER(InstanceName, "instance_name")
    BRANTEL_TEXT_PARAMETER(Precision, "precision")
    BRANTEL_TEXT_PARAMETER(InstanceID, "instance_id")
    BRANTEL_TEXT_PARAMETER(SegmentName, "segment_name")
    BRANTEL_TEXT_PARAMETER(EncryptedCPM, "encrypted_cpm")
};

class AdLoadedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_INT_PARAMETER(TimeMS, "time_ms")
};

/// Posted as "ad_request".
class AdRequestedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
};

class AdServedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(AdUnit, "ad_unit")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Screen, "screen")
    BRANTEL_BOOL_PARAMETER(Available, "available")
    BRANTEL_BOOL_PARAMETER(Completed, "completed")
};

class AssetLoadedParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_INT_PARAMETER(SizeKb, "size")
    BRANTEL_INT_PARAMETER(TimeMs, "time_ms")
    BRANTEL_TEXT_PARAMETER(Result, "result")
};

class BootstrapParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Id, "id")
    BRANTEL_INT_PARAMETER(TotalTimeMS, "total_time_ms")
};

class BootstrapEndParameters : public BootstrapParameters {
public:
    BRANTEL_TEXT_PARAMETER(Error, "error")
};

class BootstrapStepParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Id, "id")
    BRANTEL_TEXT_PARAMETER(Sequence, "seq")
    BRANTEL_TEXT_PARAMETER(Stage, "stage")
    BRANTEL_TEXT_PARAMETER(Item, "item")
    BRANTEL_TEXT_PARAMETER(Status, "status")
    BRANTEL_INT_PARAMETER(TimeMS, "time_ms")
    BRANTEL_INT_PARAMETER(TotalTimeMS, "total_time_ms")
    BRANTEL_INT_PARAMETER(OrderId, "oid")
};

class DataRequestParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
};

class DataResponseParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Response, "resp")
    BRANTEL_INT_PARAMETER(TimeMS, "time_ms")
};

class GameDataParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FileName, "file_name")
    BRANTEL_TEXT_PARAMETER(SHA1, "sha1")
};

class IAPTransactionClickParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ProductID, "product_id")
    BRANTEL_TEXT_PARAMETER(ProductType, "product_type")
    BRANTEL_TEXT_PARAMETER(SalesID, "sales_id")
    BRANTEL_TEXT_PARAMETER(SalesType, "sales_type")
    BRANTEL_FLOAT_PARAMETER(LocalCurrencyValue, "value_local")
    BRANTEL_TEXT_PARAMETER(CurrencyCode, "currency")
};

class IAPTransactionParameters : public EventParameters {
public:
    BRANTEL_INT_PARAMETER(IAPStatus, "iap_status")
    BRANTEL_TEXT_PARAMETER(ProductID, "product_id")
    BRANTEL_TEXT_PARAMETER(ProductType, "product_type")
    BRANTEL_TEXT_PARAMETER(SalesID, "sales_id")
    BRANTEL_TEXT_PARAMETER(SalesType, "sales_type")
    BRANTEL_INT_PARAMETER(InternalErrorCode, "internal_error_code")
    BRANTEL_FLOAT_PARAMETER(LocalCurrencyValue, "value_local")
    BRANTEL_TEXT_PARAMETER(CurrencyCode, "currency")
    BRANTEL_TEXT_PARAMETER(TransactionID, "transaction_id")
};

class SessionParameters : public EventParameters {
public:
    BRANTEL_INT_PARAMETER(Age, "age")
    BRANTEL_TEXT_PARAMETER(Consent, "consent")
    BRANTEL_TEXT_PARAMETER(GameLanguage, "lang")
    BRANTEL_TEXT_PARAMETER(RegionCode, "region_code")
};

class XPromoCampaignParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(CreativeID, "creative_id")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(AssetLoaded, "asset_loaded")
    BRANTEL_TEXT_PARAMETER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
    BRANTEL_BOOL_PARAMETER(ControlGroup, "control_group")
};

class XPromoClickParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(CreativeID, "creative_id")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Trigger, "trigger")
    BRANTEL_TEXT_PARAMETER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_INT_PARAMETER(VideoLength, "video_length")
    BRANTEL_INT_PARAMETER(WatchedTime, "watched")
};

class XPromoCompleteParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(SourceAppId, "source_app_id")
    BRANTEL_TEXT_PARAMETER(SourceDeviceType, "source_device_type")
    BRANTEL_TEXT_PARAMETER(SourceDeviceId, "source_device_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
};

class XPromoImpressionParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(CampaignID, "campaign_id")
    BRANTEL_TEXT_PARAMETER(CreativeID, "creative_id")
    BRANTEL_TEXT_PARAMETER(Placement, "placement")
    BRANTEL_TEXT_PARAMETER(Trigger, "trigger")
    BRANTEL_TEXT_PARAMETER(TargetAppID, "target_app_id")
    BRANTEL_TEXT_PARAMETER(ImpressionUUID, "impression_uuid")
};

/// "user_engagement" carries no custom parameters.
class UserEngagementParameters : public EventParameters {};

}  // namespace Brantel::Analytics
