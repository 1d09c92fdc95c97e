#!/usr/bin/env python3
"""page-out.py PID: asks Linux to page out the memory of process PID (process_madvise with MADV_PAGEOUT
over each of its mappings), as Windows trims the working set of a program that sat idle. Pages the
process shares with others, and without swap its anonymous pages, stay; prints how many KiB of the
process's resident memory went."""
import ctypes
import os
import sys

SYS_PIDFD_OPEN = 434
SYS_PROCESS_MADVISE = 440
MADV_PAGEOUT = 21
IOV_MAX = 1024


class IoVec(ctypes.Structure):
    _fields_ = [("base", ctypes.c_void_p), ("length", ctypes.c_size_t)]


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    pid = int(sys.argv[1])
    libc = ctypes.CDLL(None, use_errno=True)
    libc.syscall.restype = ctypes.c_long
    pidfd = libc.syscall(SYS_PIDFD_OPEN, pid, 0)
    if pidfd < 0:
        sys.exit(f"pidfd_open {pid}: {os.strerror(ctypes.get_errno())}")
    ranges = []
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            start, end = (int(part, 16) for part in line.split()[0].split("-"))
            if "[vsyscall]" not in line:
                ranges.append(IoVec(start, end - start))
    before = resident_kib(pid)
    for at in range(0, len(ranges), IOV_MAX):
        chunk = ranges[at:at + IOV_MAX]
        vector = (IoVec * len(chunk))(*chunk)
        # A mapping that went meanwhile fails its own call alone; what was paged out stays so.
        if libc.syscall(SYS_PROCESS_MADVISE, pidfd, vector, len(chunk), MADV_PAGEOUT, 0) < 0:
            print(f"process_madvise: {os.strerror(ctypes.get_errno())}", file=sys.stderr)
    os.close(pidfd)
    print(before - resident_kib(pid))


if __name__ == "__main__":
    main()
