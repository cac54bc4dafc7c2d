#pragma once

#include "link/transport.h"

// What the Win32 error numbers of a serial port mean for the user. Plain numbers, so that the
// mapping builds and is tested on every system, not only where <windows.h> exists.
namespace Win32SerialErrors {

// The error numbers of <winerror.h> that matter to a serial port.
inline constexpr unsigned long kInvalidFunction = 1;       // ERROR_INVALID_FUNCTION
inline constexpr unsigned long kFileNotFound = 2;          // ERROR_FILE_NOT_FOUND
inline constexpr unsigned long kPathNotFound = 3;          // ERROR_PATH_NOT_FOUND
inline constexpr unsigned long kAccessDenied = 5;          // ERROR_ACCESS_DENIED
inline constexpr unsigned long kInvalidHandle = 6;         // ERROR_INVALID_HANDLE
inline constexpr unsigned long kNotReady = 21;             // ERROR_NOT_READY
inline constexpr unsigned long kBadCommand = 22;           // ERROR_BAD_COMMAND
inline constexpr unsigned long kCrc = 23;                  // ERROR_CRC
inline constexpr unsigned long kGenFailure = 31;           // ERROR_GEN_FAILURE
inline constexpr unsigned long kSharingViolation = 32;     // ERROR_SHARING_VIOLATION
inline constexpr unsigned long kHandleEof = 38;            // ERROR_HANDLE_EOF
inline constexpr unsigned long kNotSupported = 50;         // ERROR_NOT_SUPPORTED
inline constexpr unsigned long kDevNotExist = 55;          // ERROR_DEV_NOT_EXIST
inline constexpr unsigned long kInvalidParameter = 87;     // ERROR_INVALID_PARAMETER
inline constexpr unsigned long kBrokenPipe = 109;          // ERROR_BROKEN_PIPE
inline constexpr unsigned long kInvalidName = 123;         // ERROR_INVALID_NAME
inline constexpr unsigned long kBadPathname = 161;         // ERROR_BAD_PATHNAME
inline constexpr unsigned long kNoSuchDevice = 433;        // ERROR_NO_SUCH_DEVICE
inline constexpr unsigned long kOperationAborted = 995;    // ERROR_OPERATION_ABORTED
inline constexpr unsigned long kIoDevice = 1117;           // ERROR_IO_DEVICE
inline constexpr unsigned long kDeviceNotConnected = 1167; // ERROR_DEVICE_NOT_CONNECTED
inline constexpr unsigned long kDeviceRemoved = 1617;      // ERROR_DEVICE_REMOVED

// Which step of opening a port failed: opening its name, or making it a 9600 8N1 line.
enum class OpenStep { OpenName, Configure };

// Why a port did not open, from the step that failed and its error.
Transport::OpenStatus classifyOpenError(OpenStep step, unsigned long error);
// Why a line failed under a transfer, from the error of the read, write or flush and whether the
// port is still known to the system (an unplugged USB adapter takes its COM name with it).
Transport::LineFault classifyLineFault(unsigned long error, bool portThere);

} // namespace Win32SerialErrors
