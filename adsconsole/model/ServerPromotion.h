#pragma once

namespace adsconsole {

class Directory;
class TADSNTDSSetting;
class TADSServer;

/** The server's "NTDS Settings", or nullptr while Active Directory is not installed on it. */
TADSNTDSSetting *NtdsSettingsOf(const TADSServer &server);

/**
 * Installs Active Directory on the server, as making the computer a domain
 * controller does: the server gets its "NTDS Settings" with their default
 * security. The console itself never does this; a lab's setup script does,
 * to prepare a second domain controller. The server must have none yet.
 */
TADSNTDSSetting &PromoteServer(Directory &directory, TADSServer &server);

} // namespace adsconsole
