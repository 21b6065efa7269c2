/*
 * Publishes the Java classes that describe the operating system, all from the AndroidSystem
 * constructor. Build and Runtime come first, then the version, and last the activity, whose
 * resources report the display's size. The classes are kept by the phone, so the AndroidSystem
 * object holds nothing itself.
 */
#include "device/system/AndroidSystem.h"

#include "device/Phone.h"
#include "device/system/Display.h"

namespace zezavedi::device {
namespace {

sdk::JavaObject NewResources(Phone& phone) {
    const JavaClassDefinition& metrics =
        phone.DefineClass("android.util.DisplayMetrics").Field("density", phone.Profile().Density());
    // Only the density is fixed in the class. Width and height are read from Display on each call,
    // so an instance obtained after a turn has them swapped, while one obtained earlier keeps its
    // old numbers.
    const auto measure = [&metrics, &display = phone.Get<Display>()] {
        const ScreenInfo screen = display.Info();
        return metrics.NewInstance({{"widthPixels", screen.Width}, {"heightPixels", screen.Height}});
    };
    return phone.DefineClass("android.content.res.Resources")
        .Method("getDisplayMetrics", measure)
        .NewInstance();
}

sdk::JavaObject NewActivity(Phone& phone) {
    return phone.DefineClass(ActivityClassName)
        .Method("getResources", [resources = NewResources(phone)] { return resources; })
        .Method("moveTaskToBack", [](bool /*nonRoot*/) { return true; })
        .Method("runOnUiThread",
                [](const Call& call, const sdk::JavaObject& runnable) {
                    // The runnable is captured by value, so it stays alive for as long as the
                    // answer that runs it.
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
    // One activity is made here and stays in the static field. SystemBars later adds getWindow to
    // the same class by its name.
    phone.DefineClass(sdk::HostActivityClassName).StaticField("currentActivity", NewActivity(phone));
}

}  // namespace zezavedi::device
