#include "device/system/AndroidSystem.h"

#include "device/Phone.h"

namespace zezavedi::device {

namespace {

sdk::JavaObject NewResources(Phone& phone) {
    const Profile& profile = phone.Profile();
    const sdk::JavaObject metrics = phone.DefineClass("android.util.DisplayMetrics")
                                        .Field("density", profile.Density())
                                        .Field("widthPixels", profile.Screen.Width)
                                        .Field("heightPixels", profile.Screen.Height)
                                        .NewInstance();
    return phone.DefineClass("android.content.res.Resources")
        .Method("getDisplayMetrics", [metrics] { return metrics; })
        .NewInstance();
}

sdk::JavaObject NewActivity(Phone& phone) {
    return phone.DefineClass(ActivityClassName)
        .Method("getResources", [resources = NewResources(phone)] { return resources; })
        .Method("moveTaskToBack", [](bool /*nonRoot*/) { return true; })
        .Method("runOnUiThread",
                [](const Call& call, const sdk::JavaObject& runnable) {
                    call.Answer([runnable] { runnable.Call("run"); });
                })
        .NewInstance();
}

void DefineProcessor(Phone& phone) {
    const Section processor = phone.Profile().Child("processor");
    phone.DefineClass("android.os.Build").StaticField("CPU_ABI", processor.Text("type"));
    JavaClassDefinition& runtime = phone.DefineClass("java.lang.Runtime");
    runtime.Static("getRuntime", [&runtime] { return runtime.NewInstance(); })
        .Method("availableProcessors", [cores = processor.Int("cores")] { return cores; });
}

}  // namespace

AndroidSystem::AndroidSystem(Phone& phone) {
    DefineProcessor(phone);
    phone.DefineClass("android.os.Build$VERSION").StaticField("SDK_INT", phone.Profile().ApiLevel);
    phone.DefineClass(sdk::HostActivityClassName).StaticField("currentActivity", NewActivity(phone));
}

}  // namespace zezavedi::device
