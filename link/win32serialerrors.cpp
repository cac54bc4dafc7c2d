#include "link/win32serialerrors.h"

namespace Win32SerialErrors {

Transport::OpenStatus classifyOpenError(OpenStep step, unsigned long error)
{
    using Status = Transport::OpenStatus;
    if (step == OpenStep::Configure) {
        // The name opened, but the device takes no serial settings: a file, NUL, a printer port.
        switch (error) {
        case kInvalidFunction:
        case kInvalidHandle:
        case kNotSupported:
        case kInvalidParameter:
            return Status::NotSerial;
        default:
            return Status::Failed;
        }
    }
    switch (error) {
    case kFileNotFound:
    case kPathNotFound:
    case kInvalidName:
    case kBadPathname:
    case kDevNotExist:
    case kNoSuchDevice:
    case kDeviceNotConnected:
    case kDeviceRemoved:
        return Status::NotFound;
    case kAccessDenied:
    case kSharingViolation:
        // A COM port is opened exclusively: one that another program holds answers "access
        // denied", and ports are not locked away from users the way a Unix group does.
        return Status::InUse;
    default:
        return Status::Failed;
    }
}

Transport::LineFault classifyLineFault(unsigned long error, bool portThere)
{
    using Fault = Transport::LineFault;
    if (!portThere)
        return Fault::Gone;
    switch (error) {
    case kDeviceRemoved:
    case kDeviceNotConnected:
    case kNoSuchDevice:
    case kDevNotExist:
    case kFileNotFound:
        return Fault::Gone;
    case kHandleEof:
    case kBrokenPipe:
        return Fault::HungUp;
    case kBadCommand:
    case kGenFailure:
    case kOperationAborted:
    case kIoDevice:
    case kNotReady:
    case kCrc:
    case kAccessDenied:
    case kInvalidHandle:
        // What USB serial drivers answer once their device has gone bad or is being pulled (the
        // name may linger a moment after the plug is out).
        return Fault::IoError;
    default:
        return Fault::Other;
    }
}

} // namespace Win32SerialErrors
