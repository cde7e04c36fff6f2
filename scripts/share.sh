#!/usr/bin/env bash
# A school's file server on this machine, for the tests that run the program from a share:
# Samba's smbd on the loopback shares one folder, and the FUSE SMB client smbnetfs mounts it
# twice, as two computers of the class would (two client processes, two SMB sessions).
#
#   scripts/share.sh up       installs samba and smbnetfs when missing, starts the server,
#                             mounts the share twice and waits until both mounts answer;
#                             prints the export lines for the tests (FLAVINKA_SHARE_A, _B, ...),
#                             or FLAVINKA_SHARE_UNAVAILABLE with the reason when it cannot
#   scripts/share.sh down     unmounts both and stops the server
#   scripts/share.sh stop-server | start-server
#                             only the server, for the tests of a server that goes away
#
# Everything lives in FLAVINKA_SHARE_STATE (default /tmp/flavinka-share): the server's
# configuration and state, the shared folder and the two mount points.
set -uo pipefail

state=${FLAVINKA_SHARE_STATE:-/tmp/flavinka-share}
share_name=skola
export_dir=$state/export
mounts=("$state/pc1" "$state/pc2")

say_unavailable() {
  echo "export FLAVINKA_SHARE_UNAVAILABLE=$(printf '%q' "$1")"
  echo "share: $1" >&2
  exit 0
}

install_share_packages() {
  source "$(dirname "$0")/deps.sh"
  install_deps share >&2
}

write_server_config() {
  mkdir -p "$state"/{private,lock,cache,run,log} "$export_dir"
  chmod 0777 "$export_dir"
  cat >"$state/smb.conf" <<EOF
[global]
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = 445
  disable netbios = yes
  workgroup = SKOLA
  server role = standalone server
  map to guest = Bad User
  guest account = root
  state directory = $state/lock
  private dir = $state/private
  lock directory = $state/lock
  cache directory = $state/cache
  pid directory = $state/run
  ncalrpc dir = $state/run/ncalrpc
  log file = $state/log/smbd.log
  max log size = 1000
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
[$share_name]
  path = $export_dir
  guest ok = yes
  guest only = yes
  read only = no
  force user = root
  create mask = 0666
  directory mask = 0777
EOF
}

server_pid() {
  local f=$state/run/server.pid
  [ -f "$f" ] && kill -0 "$(cat "$f")" 2>/dev/null && cat "$f"
}

start_server() {
  [ -n "$(server_pid)" ] && return 0
  if ss -ltn 2>/dev/null | grep -q '127.0.0.1:445 \|0.0.0.0:445 \|\*:445 \|\[::\]:445 '; then
    echo "port 445 of the loopback is taken by another server" >&2
    return 1
  fi
  # In a session of its own, so that stopping it stops the children that serve each client.
  setsid smbd -s "$state/smb.conf" --foreground --no-process-group --debug-stdout \
    >"$state/log/smbd.out" 2>&1 </dev/null &
  echo $! >"$state/run/server.pid"
  local i
  for i in $(seq 1 100); do
    ss -ltn 2>/dev/null | grep -q '127.0.0.1:445 ' && return 0
    kill -0 "$(cat "$state/run/server.pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "smbd did not start: $(tail -n 3 "$state/log/smbd.out" | tr '\n' ' ')" >&2
  return 1
}

stop_server() {
  local pid
  pid=$(server_pid) || true
  [ -z "$pid" ] && return 0
  kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null
  local i
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null || true
  rm -f "$state/run/server.pid"
}

mount_share() {
  local at=$1 home=$1.home
  mkdir -p "$at" "$home/.smb"
  # The client gives a request 30 s by default, then kills its worker and sends the request
  # again: a copy that the server made but could not answer in time under a machine's full
  # load then fails on its own result (the file is there already, its source is gone). A school
  # server that is slow at times must not make the program fail; the waits are long here.
  cat >"$home/.smb/smbnetfs.conf" <<EOF
auth "guest" ""
show_hidden_hosts "true"
smb_query_browsers "false"
smb_timeout 180000
reply_timeout 240
EOF
  chmod 600 "$home/.smb/smbnetfs.conf"
  printf '[global]\n  workgroup = SKOLA\n  client min protocol = SMB2\n' >"$home/.smb/smb.conf"
  mountpoint -q "$at" && return 0
  HOME=$home smbnetfs "$at" -o "config=$home/.smb/smbnetfs.conf" >"$at.log" 2>&1
}

unmount_share() {
  local at=$1
  mountpoint -q "$at" 2>/dev/null || return 0
  fusermount -u "$at" 2>/dev/null || umount "$at" 2>/dev/null || umount -l "$at" 2>/dev/null
}

folder_of() {
  echo "$1/127.0.0.1/$share_name"
}

# Both mounts answer, and each sees what the other wrote.
wait_until_answers() {
  local a b i probe
  a=$(folder_of "${mounts[0]}")
  b=$(folder_of "${mounts[1]}")
  probe=.share-probe-$$
  for i in $(seq 1 300); do
    if { echo ok >"$a/$probe"; } 2>/dev/null && [ "$(cat "$b/$probe" 2>/dev/null)" = ok ]; then
      rm -f "$a/$probe"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

up() {
  [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null ||
    say_unavailable "the share needs root (its server listens on port 445)"
  install_share_packages || say_unavailable "samba and smbnetfs cannot be installed"
  [ -e /dev/fuse ] || modprobe fuse 2>/dev/null
  [ -e /dev/fuse ] || say_unavailable "/dev/fuse is missing: no FUSE file system can be mounted"
  command -v smbd >/dev/null && command -v smbnetfs >/dev/null ||
    say_unavailable "smbd or smbnetfs is missing"
  down >/dev/null 2>&1
  write_server_config
  start_server || say_unavailable "the SMB server does not start"
  local m
  for m in "${mounts[@]}"; do
    mount_share "$m" || say_unavailable "smbnetfs cannot mount the share: $(cat "$m.log")"
  done
  wait_until_answers || say_unavailable "the share was mounted but does not answer"
  echo "export FLAVINKA_SHARE_A=$(printf '%q' "$(folder_of "${mounts[0]}")")"
  echo "export FLAVINKA_SHARE_B=$(printf '%q' "$(folder_of "${mounts[1]}")")"
  echo "export FLAVINKA_SHARE_SERVER_FOLDER=$(printf '%q' "$export_dir")"
  echo "export FLAVINKA_SHARE_SCRIPT=$(printf '%q' "$(cd "$(dirname "$0")" && pwd)/share.sh")"
  echo "export FLAVINKA_SHARE_STATE=$(printf '%q' "$state")"
  echo "share: up, $share_name on 127.0.0.1 mounted at ${mounts[*]}" >&2
}

down() {
  local m
  for m in "${mounts[@]}"; do unmount_share "$m"; done
  stop_server
  pkill -f "smbnetfs $state/" 2>/dev/null || true
}

case ${1:-} in
up) up ;;
down) down ;;
stop-server) stop_server ;;
start-server)
  start_server || exit 1
  wait_until_answers || exit 1
  ;;
*)
  echo "usage: $0 up|down|stop-server|start-server" >&2
  exit 2
  ;;
esac
